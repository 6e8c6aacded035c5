

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H O4 S  =     6 atoms

AM1 1SCF VORLAN CHARGE=-1
 sulfate



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =       -204.30773 KCAL/MOL =    -854.82355 KJ/MOL
          TOTAL ENERGY            =      -1491.85597 EV
          ELECTRONIC ENERGY       =      -4091.58637 EV
          CORE-CORE REPULSION     =       2599.73041 EV
          DIPOLE                  =          4.94203 DEBYE
          NO. OF FILLED LEVELS    =         16
          CHARGE ON SYSTEM        =         -1
          MOLECULAR WEIGHT        =         97.069

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     6    O     2     3.22684
            O     5    O     3     2.37012
            O     5    O     4     1.85004
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF VORLAN CHARGE=-1
 sulfate

  S     0.00000000 +1   0.00000000 +1   0.00000000 +1                         2.7708
  O     1.45000000 +1   0.00000000 +1   0.00000000 +1                        -1.0501
  O    -0.48000000 +1   1.37000000 +1   0.00000000 +1                        -1.0906
  O    -0.48000000 +1  -0.68000000 +1   1.19000000 +1                        -0.8071
  O    -0.48000000 +1  -0.68000000 +1  -1.19000000 +1                        -1.0925
  H    -1.45000000 +1  -0.75000000 +1   1.20000000 +1                         0.2694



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
            USS           O       -97.830000
            UPP           O       -78.262380
            BETAS         O       -29.272773
            BETAP         O       -29.272773
            ZS            O         3.108032
            ZP            O         2.524039
            ALP           O         4.455371
            GSS           O        15.420000
            GSP           O        14.480000
            GPP           O        14.520000
            GP2           O        12.980000
            HSP           O         3.940000
            FN11          O         0.280962
            FN21          O         5.000000
            FN31          O         0.847918
            FN12          O         0.081430
            FN22          O         7.000000
            FN32          O         1.445071
            ALPB_H        O         0.000000
            XFAC_H        O         0.000000
            ALPB_O        O         0.000000
            XFAC_O        O         0.000000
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
            ALPB_O        S         0.000000
            XFAC_O        S         0.000000
            ALPB_S        S         0.000000
            XFAC_S        S         0.000000
