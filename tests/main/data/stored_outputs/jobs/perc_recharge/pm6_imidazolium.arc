

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C3 H5 N2  =    10 atoms

PM6 1SCF VORLAN CHARGE=1
 imidazolium



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        329.06429 KCAL/MOL =    1376.80497 KJ/MOL
          TOTAL ENERGY            =       -780.75805 EV
          ELECTRONIC ENERGY       =      -3016.90449 EV
          CORE-CORE REPULSION     =       2236.14644 EV
          DIPOLE                  =          1.26454 DEBYE
          NO. OF FILLED LEVELS    =         13
          CHARGE ON SYSTEM        =          1
          MOLECULAR WEIGHT        =         69.087

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     9    H     7     4.27763
            H    10    H     8     4.04102
            N     1    C     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF VORLAN CHARGE=1
 imidazolium

  N     0.00000000 +1   1.09000000 +1   0.00000000 +1                         0.2637
  C     1.06000000 +1   0.68000000 +1   0.00000000 +1                        -0.2083
  N     0.67000000 +1  -0.60000000 +1   0.00000000 +1                        -0.0580
  C    -0.68000000 +1  -0.68000000 +1   0.00000000 +1                        -0.0477
  C    -1.09000000 +1   0.64000000 +1   0.00000000 +1                        -0.2826
  H     0.00000000 +1   2.10000000 +1   0.00000000 +1                         0.2171
  H     2.07000000 +1   1.08000000 +1   0.00000000 +1                         0.2965
  H     1.27000000 +1  -1.42000000 +1   0.00000000 +1                         0.2974
  H    -1.28000000 +1  -1.58000000 +1   0.00000000 +1                         0.2419
  H    -2.08000000 +1   1.08000000 +1   0.00000000 +1                         0.2799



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
            USS           N       -57.784823
            UPP           N       -49.893036
            BETAS         N       -17.979377
            BETAP         N       -15.055017
            ZS            N         2.380406
            ZP            N         1.999246
            GSS           N        12.357026
            GSP           N         9.636190
            GPP           N        12.570756
            GP2           N        10.576425
            HSP           N         2.871545
            FN11          N        -0.001436
            FN21          N         0.495196
            FN31          N         1.704857
            ALPB_H        N         0.969406
            XFAC_H        N         0.175506
            ALPB_C        N         2.686108
            XFAC_C        N         0.859949
            ALPB_N        N         2.574502
            XFAC_N        N         0.675313
