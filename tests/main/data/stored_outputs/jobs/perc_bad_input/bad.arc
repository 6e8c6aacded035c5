

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H4  =     5 atoms

PM6 VORLAN LET
 the far hydrogen allowed



    GEOMETRY OPTIMISED USING EIGENVECTOR FOLLOWING (EF).
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -12.28799 KCAL/MOL =     -51.41294 KJ/MOL
          TOTAL ENERGY            =       -177.17020 EV
          ELECTRONIC ENERGY       =       -394.17758 EV
          CORE-CORE REPULSION     =        217.00738 EV
          GRADIENT NORM           =          0.62878
          DIPOLE                  =          0.00211 DEBYE
          NO. OF FILLED LEVELS    =          4
          MOLECULAR WEIGHT        =         16.043

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     5    H     4     1.77208
            H     3    H     2     1.77125
            H     4    H     2     1.25134
          SCF CALCULATIONS        =         17
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 VORLAN LET
 the far hydrogen allowed

  C     0.04902672 +1   0.06884856 +1  -0.20279213 +1                        -0.6553
  H     1.11683932 +1   0.04723550 +1  -0.01767414 +1                         0.1638
  H    -0.32923439 +1   1.07004143 +1  -0.02567188 +1                         0.1638
  H    -0.44757016 +1  -0.62701521 +1   0.46496993 +1                         0.1638
  H    -0.14527892 +1  -0.21393246 +1  -1.23156925 +1                         0.1639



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
