

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C4 H4 S  =     9 atoms

AM1 1SCF VORLAN
 thiophene, AM1 (no d orbitals)



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         28.64617 KCAL/MOL =     119.85558 KJ/MOL
          TOTAL ENERGY            =       -760.89766 EV
          ELECTRONIC ENERGY       =      -2539.22068 EV
          CORE-CORE REPULSION     =       1778.32301 EV
          DIPOLE                  =          0.11920 DEBYE
          NO. OF FILLED LEVELS    =         13
          MOLECULAR WEIGHT        =         84.141

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     9    H     8     4.53918
            H     6    S     4     3.35961
            H     8    H     6     0.00126
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF VORLAN
 thiophene, AM1 (no d orbitals)

  C     1.38753000 +1  -0.70555000 +1   0.00148000 +1                        -0.1493
  C     1.38299000 +1   0.71962000 +1   0.00139000 +1                        -0.1495
  C     0.10408000 +1   1.23205000 +1  -0.00493000 +1                        -0.3965
  S    -1.08316000 +1  -0.00088000 +1  -0.01000000 +1                         0.4554
  C     0.11199000 +1  -1.22611000 +1  -0.00521000 +1                        -0.3965
  H     2.28064000 +1  -1.31817000 +1   0.00589000 +1                         0.1522
  H     2.27214000 +1   1.33794000 +1   0.00544000 +1                         0.1521
  H    -0.19364000 +1   2.27160000 +1  -0.00668000 +1                         0.1660
  H    -0.17912000 +1  -2.26756000 +1  -0.00727000 +1                         0.1661



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.396427
            BETAS         H        -6.173787
            ZS            H         1.188078
            ALP           H         2.882324
            GSS           H        12.848000
            FN11          H         0.122796
            FN21          H         5.000000
            FN31          H         1.200000
            FN12          H         0.005090
            FN22          H         5.000000
            FN32          H         1.800000
            FN13          H        -0.018336
            FN23          H         2.000000
            FN33          H         2.100000
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
            USS           C       -52.028658
            UPP           C       -39.614239
            BETAS         C       -15.715783
            BETAP         C        -7.719283
            ZS            C         1.808665
            ZP            C         1.685116
            ALP           C         2.648274
            GSS           C        12.230000
            GSP           C        11.470000
            GPP           C        11.080000
            GP2           C         9.840000
            HSP           C         2.430000
            FN11          C         0.011355
            FN21          C         5.000000
            FN31          C         1.600000
            FN12          C         0.045924
            FN22          C         5.000000
            FN32          C         1.850000
            FN13          C        -0.020061
            FN23          C         5.000000
            FN33          C         2.050000
            FN14          C        -0.001260
            FN24          C         5.000000
            FN34          C         2.650000
            ALPB_H        C         0.000000
            XFAC_H        C         0.000000
            ALPB_C        C         0.000000
            XFAC_C        C         0.000000
            USS           S       -56.694056
            UPP           S       -48.717049
            BETAS         S        -3.920566
            BETAP         S        -7.905278
            ZS            S         2.366515
            ZP            S         1.667263
            ALP           S         2.461648
            GSS           S        11.786329
            GSP           S         8.663127
            GPP           S        10.039308
            GP2           S         7.781688
            HSP           S         2.532137
            FN11          S        -0.509195
            FN21          S         4.593691
            FN31          S         0.770665
            FN12          S        -0.011863
            FN22          S         5.865731
            FN32          S         1.503313
            FN13          S         0.012334
            FN23          S        13.557336
            FN33          S         2.009173
            ALPB_H        S         0.000000
            XFAC_H        S         0.000000
            ALPB_C        S         0.000000
            XFAC_C        S         0.000000
            ALPB_S        S         0.000000
            XFAC_S        S         0.000000
