

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H4 S  =     6 atoms

AM1 1SCF
 methanethiol, AM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -2.58724 KCAL/MOL =     -10.82501 KJ/MOL
          TOTAL ENERGY            =       -377.57320 EV
          ELECTRONIC ENERGY       =       -865.84107 EV
          CORE-CORE REPULSION     =        488.26787 EV
          DIPOLE                  =          1.91447 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =          8.997181 EV
          HOMO LUMO ENERGIES (EV) =         -8.997  0.819
          MOLECULAR WEIGHT        =         48.108
          COSMO AREA              =         82.45 SQUARE ANGSTROMS
          COSMO VOLUME            =         65.61 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     4    H     3     3.31980
            S     2    H     6     2.11049
            H     5    H     6     1.61093
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF
 methanethiol, AM1 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.2880
  S     0.00000000 +1   0.00000000 +1   1.81900000 +1                        -0.0464
  H     1.32641800 +1   0.00000000 +1   1.97012600 +1                         0.0364
  H    -1.02520500 +1  -0.00000000 +1  -0.37314400 +1                         0.1154
  H     0.51260200 +1  -0.88785300 +1  -0.37314400 +1                         0.0913
  H     0.51260200 +1   0.88785300 +1  -0.37314400 +1                         0.0913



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
