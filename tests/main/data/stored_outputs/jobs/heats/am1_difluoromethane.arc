

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H2 F2  =     5 atoms

AM1 1SCF
 difluoromethane, AM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =       -113.75493 KCAL/MOL =    -475.95062 KJ/MOL
          TOTAL ENERGY            =      -1126.69021 EV
          ELECTRONIC ENERGY       =      -2187.83277 EV
          CORE-CORE REPULSION     =       1061.14256 EV
          DIPOLE                  =          1.84544 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =         10
          IONIZATION POTENTIAL    =         11.990737 EV
          HOMO LUMO ENERGIES (EV) =        -11.991  2.987
          MOLECULAR WEIGHT        =         52.023
          COSMO AREA              =         71.61 SQUARE ANGSTROMS
          COSMO VOLUME            =         52.80 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            F     3    F     2     2.20261
            H     4    H     5     1.76338
            F     2    H     4     1.43817
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF
 difluoromethane, AM1 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.1875
  F     0.00000000 +1   0.00000000 +1   1.35700000 +1                        -0.1764
  F    -1.28687500 +1   0.00000000 +1  -0.43058200 +1                        -0.1702
  H     0.54030100 +1   0.88169100 +1  -0.35404200 +1                         0.0796
  H     0.54030100 +1  -0.88169100 +1  -0.35404200 +1                         0.0796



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
            USS           F      -136.105579
            UPP           F      -104.889885
            BETAS         F       -69.590277
            BETAP         F       -27.922360
            ZS            F         3.770082
            ZP            F         2.494670
            ALP           F         5.517800
            GSS           F        16.920000
            GSP           F        17.250000
            GPP           F        16.710000
            GP2           F        14.910000
            HSP           F         4.830000
            FN11          F         0.242079
            FN21          F         4.800000
            FN31          F         0.930000
            FN12          F         0.003607
            FN22          F         4.600000
            FN32          F         1.660000
            ALPB_H        F         0.000000
            XFAC_H        F         0.000000
            ALPB_C        F         0.000000
            XFAC_C        F         0.000000
            ALPB_F        F         0.000000
            XFAC_F        F         0.000000
