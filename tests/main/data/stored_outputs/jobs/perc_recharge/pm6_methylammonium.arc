

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H6 N  =     8 atoms

PM6 1SCF VORLAN CHARGE=1
 methylammonium



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        148.93253 KCAL/MOL =     623.13370 KJ/MOL
          TOTAL ENERGY            =       -377.04324 EV
          ELECTRONIC ENERGY       =      -1088.46733 EV
          CORE-CORE REPULSION     =        711.42409 EV
          DIPOLE                  =          2.38555 DEBYE
          NO. OF FILLED LEVELS    =          7
          CHARGE ON SYSTEM        =          1
          MOLECULAR WEIGHT        =         32.065

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     6    H     3     2.80487
            H     8    H     4     2.70590
            H     5    H     4     1.52382
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF VORLAN CHARGE=1
 methylammonium

  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.4420
  N     1.49000000 +1   0.00000000 +1   0.00000000 +1                         0.0182
  H    -0.37000000 +1   1.02000000 +1   0.00000000 +1                         0.2204
  H    -0.37000000 +1  -0.50000000 +1   0.88000000 +1                         0.2191
  H    -0.37000000 +1  -0.50000000 +1  -0.88000000 +1                         0.2191
  H     1.85000000 +1  -0.48000000 +1   0.83000000 +1                         0.2550
  H     1.85000000 +1  -0.48000000 +1  -0.83000000 +1                         0.2549
  H     1.85000000 +1   0.96000000 +1   0.00000000 +1                         0.2553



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
