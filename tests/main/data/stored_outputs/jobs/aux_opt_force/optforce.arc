

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 O  =     3 atoms

PM6 EF AUX GNORM=1
 water optimisation



    GEOMETRY OPTIMISED USING EIGENVECTOR FOLLOWING (EF).
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -54.30577 KCAL/MOL =    -227.21533 KJ/MOL
          TOTAL ENERGY            =       -319.07750 EV
          ELECTRONIC ENERGY       =       -458.41304 EV
          CORE-CORE REPULSION     =        139.33554 EV
          GRADIENT NORM           =          0.68497
          DIPOLE                  =          2.06937 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         11.905067 EV
          HOMO LUMO ENERGIES (EV) =        -11.905  4.071
          MOLECULAR WEIGHT        =         18.015
          COSMO AREA              =         42.41 SQUARE ANGSTROMS
          COSMO VOLUME            =         25.15 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.52975
            O     1    H     2     0.56145
            O     1    H     2     0.00000
          SCF CALCULATIONS        =          5
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 EF AUX GNORM=1
 water optimisation

  O     0.00000000 +0   0.00000000 +0   0.00000000 +0                        -0.6183
  H     0.94964235 +1   0.00000000 +0   0.00000000 +0                         0.3093
  H    -0.28411352 +1   0.90441621 +1   0.00000000 +0                         0.3090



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
