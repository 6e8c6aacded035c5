

                     SUMMARY OF PM3 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H4 S  =     6 atoms

PM3 1SCF
 methanethiol, PM3 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -4.89243 KCAL/MOL =     -20.46994 KJ/MOL
          TOTAL ENERGY            =       -366.51641 EV
          ELECTRONIC ENERGY       =       -841.32969 EV
          CORE-CORE REPULSION     =        474.81328 EV
          DIPOLE                  =          2.00131 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =          9.229340 EV
          HOMO LUMO ENERGIES (EV) =         -9.229  0.399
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
PM3 1SCF
 methanethiol, PM3 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.1857
  S     0.00000000 +1   0.00000000 +1   1.81900000 +1                        -0.0222
  H     1.32641800 +1   0.00000000 +1   1.97012600 +1                         0.0004
  H    -1.02520500 +1  -0.00000000 +1  -0.37314400 +1                         0.0847
  H     0.51260200 +1  -0.88785300 +1  -0.37314400 +1                         0.0614
  H     0.51260200 +1   0.88785300 +1  -0.37314400 +1                         0.0614



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -13.073321
            BETAS         H        -5.626512
            ZS            H         0.967807
            ALP           H         3.356386
            GSS           H        14.794208
            FN11          H         1.128750
            FN21          H         5.096282
            FN31          H         1.537465
            FN12          H        -1.060329
            FN22          H         6.003788
            FN32          H         1.570189
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
            USS           C       -47.270320
            UPP           C       -36.266918
            BETAS         C       -11.910015
            BETAP         C        -9.802755
            ZS            C         1.565085
            ZP            C         1.842345
            ALP           C         2.707807
            GSS           C        11.200708
            GSP           C        10.265027
            GPP           C        10.796292
            GP2           C         9.042566
            HSP           C         2.290980
            FN11          C         0.050107
            FN21          C         6.003165
            FN31          C         1.642214
            FN12          C         0.050733
            FN22          C         6.002979
            FN32          C         0.892488
            ALPB_H        C         0.000000
            XFAC_H        C         0.000000
            ALPB_C        C         0.000000
            XFAC_C        C         0.000000
            USS           S       -49.895371
            UPP           S       -44.392583
            BETAS         S        -8.827465
            BETAP         S        -8.091415
            ZS            S         1.891185
            ZP            S         1.658972
            ALP           S         2.269706
            GSS           S         8.964667
            GSP           S         6.785936
            GPP           S         9.968164
            GP2           S         7.970247
            HSP           S         4.041836
            FN11          S        -0.399191
            FN21          S         6.000669
            FN31          S         0.962123
            FN12          S        -0.054899
            FN22          S         6.001845
            FN32          S         1.579944
            ALPB_H        S         0.000000
            XFAC_H        S         0.000000
            ALPB_C        S         0.000000
            XFAC_C        S         0.000000
            ALPB_S        S         0.000000
            XFAC_S        S         0.000000
