

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 O  =     3 atoms

PM6 EPS=78.4 GNORM=0.5
 water optimised in water
 x


    GEOMETRY OPTIMISED USING EIGENVECTOR FOLLOWING (EF).
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -61.28491 KCAL/MOL =    -256.41605 KJ/MOL
          TOTAL ENERGY            =       -319.38014 EV
          ELECTRONIC ENERGY       =       -203.32671 EV
          CORE-CORE REPULSION     =       -116.05344 EV
          DIELECTRIC ENERGY       =         -0.33731 EV
          GRADIENT NORM           =          0.09189
          DIPOLE                  =          2.33186 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         12.098616 EV
          HOMO LUMO ENERGIES (EV) =        -12.099  4.300
          MOLECULAR WEIGHT        =         18.015
          COSMO AREA              =         42.44 SQUARE ANGSTROMS
          COSMO VOLUME            =         25.24 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.53300
            O     1    H     2     0.58790
            H     2    O     1     0.00000
          SCF CALCULATIONS        =          9
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 EPS=78.4 GNORM=0.5
 water optimised in water
 x
  O     0.00052382 +1   0.00000000 +1  -0.00042188 +1                        -0.6896
  H     0.00493285 +1   0.00000000 +1   0.96562124 +1                         0.3449
  H    -0.93353684 +1   0.00000000 +1  -0.24655440 +1                         0.3447



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.246958
            BETAS         H        -8.352984
            ZS            H         1.268641
            GSS           H        14.448686
            FN11          H         0.024184
            FN21          H         3.055953
            FN31          H         1.786011
            ALPB_H        H         3.540942
            XFAC_H        H         2.243587
            USS           O       -91.678761
            UPP           O       -70.460949
            BETAS         O       -65.635137
            BETAP         O       -21.622604
            ZS            O         5.421751
            ZP            O         2.270960
            GSS           O        11.304042
            GSP           O        15.807424
            GPP           O        13.618205
            GP2           O        10.332765
            HSP           O         5.010801
            FN11          O        -0.017771
            FN21          O         3.058310
            FN31          O         1.896435
            ALPB_H        O         1.260942
            XFAC_H        O         0.192295
            ALPB_O        O         2.623998
            XFAC_O        O         0.535112
