

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 O  =     3 atoms

PM6 EPS=78.4 GNORM=0.5
 water optimised in water
 x


    GEOMETRY OPTIMISED USING EIGENVECTOR FOLLOWING (EF).
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -61.23150 KCAL/MOL =    -256.19261 KJ/MOL
          TOTAL ENERGY            =       -319.37783 EV
          ELECTRONIC ENERGY       =       -203.14856 EV
          CORE-CORE REPULSION     =       -116.22927 EV
          DIELECTRIC ENERGY       =         -0.33522 EV
          GRADIENT NORM           =          0.24691
          DIPOLE                  =          2.33342 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         12.099007 EV
          HOMO LUMO ENERGIES (EV) =        -12.099  4.285
          MOLECULAR WEIGHT        =         18.015
          COSMO AREA              =         42.41 SQUARE ANGSTROMS
          COSMO VOLUME            =         25.21 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.53356
            O     1    H     2     0.58879
            O     1    H     2     0.00000
          SCF CALCULATIONS        =          7
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 EPS=78.4 GNORM=0.5
 water optimised in water
 x
  O     0.00078400 +1   0.00000000 +1  -0.00056763 +1                        -0.6892
  H     0.00463807 +1   0.00000000 +1   0.96609178 +1                         0.3446
  H    -0.93427865 +1  -0.00000000 +1  -0.24644426 +1                         0.3446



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
