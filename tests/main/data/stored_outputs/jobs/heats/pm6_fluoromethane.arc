

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H3 F  =     5 atoms

PM6 1SCF
 fluoromethane, PM6 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -53.42756 KCAL/MOL =    -223.54093 KJ/MOL
          TOTAL ENERGY            =       -634.42460 EV
          ELECTRONIC ENERGY       =      -1150.31018 EV
          CORE-CORE REPULSION     =        515.88558 EV
          DIPOLE                  =          1.68216 DEBYE    POINT GROUP:       C3v
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         13.300377 EV
          HOMO LUMO ENERGIES (EV) =        -13.300  3.091
          MOLECULAR WEIGHT        =         34.033
          COSMO AREA              =         63.61 SQUARE ANGSTROMS
          COSMO VOLUME            =         45.05 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     4    F     2     2.02059
            H     3    H     5     1.79647
            H     3    F     2     1.33518
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF
 fluoromethane, PM6 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.2593
  F     0.00000000 +1   0.00000000 +1   1.38300000 +1                        -0.1679
  H    -1.03719500 +1   0.00000000 +1  -0.35107100 +1                         0.1424
  H     0.51859800 +1   0.89823700 +1  -0.35107100 +1                         0.1424
  H     0.51859800 +1  -0.89823700 +1  -0.35107100 +1                         0.1424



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
            USS           C       -51.089653
            UPP           C       -39.937920
            BETAS         C       -15.385236
            BETAP         C        -7.471929
            ZS            C         2.047558
            ZP            C         1.702841
            GSS           C        13.335519
            GSP           C        11.528134
            GPP           C        10.778326
            GP2           C         9.486212
            HSP           C         0.717322
            FN11          C         0.046302
            FN21          C         2.100206
            FN31          C         1.333959
            ALPB_H        C         1.027806
            XFAC_H        C         0.216506
            ALPB_C        C         2.613713
            XFAC_C        C         0.813510
            USS           F      -140.225626
            UPP           F       -98.778044
            BETAS         F       -69.922593
            BETAP         F       -30.448165
            ZS            F         6.043849
            ZP            F         2.906722
            GSS           F        12.446818
            GSP           F        18.496082
            GPP           F         8.417366
            GP2           F        12.179816
            HSP           F         2.604382
            FN11          F        -0.010792
            FN21          F         6.004648
            FN31          F         1.847724
            ALPB_H        F         3.136740
            XFAC_H        F         0.815802
            ALPB_C        F         3.027600
            XFAC_C        F         0.732968
            ALPB_F        F         3.175759
            XFAC_F        F         0.681343
