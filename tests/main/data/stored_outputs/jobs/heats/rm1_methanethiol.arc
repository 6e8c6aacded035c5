

                     SUMMARY OF RM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H4 S  =     6 atoms

RM1 1SCF
 methanethiol, RM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -5.58481 KCAL/MOL =     -23.36686 KJ/MOL
          TOTAL ENERGY            =       -370.66568 EV
          ELECTRONIC ENERGY       =       -868.32511 EV
          CORE-CORE REPULSION     =        497.65943 EV
          DIPOLE                  =          1.69157 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =          9.309088 EV
          HOMO LUMO ENERGIES (EV) =         -9.309  1.064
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
RM1 1SCF
 methanethiol, RM1 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.2578
  S     0.00000000 +1   0.00000000 +1   1.81900000 +1                        -0.0078
  H     1.32641800 +1   0.00000000 +1   1.97012600 +1                         0.0033
  H    -1.02520500 +1  -0.00000000 +1  -0.37314400 +1                         0.0996
  H     0.51260200 +1  -0.88785300 +1  -0.37314400 +1                         0.0814
  H     0.51260200 +1   0.88785300 +1  -0.37314400 +1                         0.0814



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.960677
            BETAS         H        -5.765445
            ZS            H         1.082674
            ALP           H         3.068360
            GSS           H        13.983213
            FN11          H         0.102889
            FN21          H         5.901723
            FN31          H         1.175012
            FN12          H         0.064575
            FN22          H         6.417857
            FN32          H         1.938445
            FN13          H        -0.035674
            FN23          H         2.804731
            FN33          H         1.636552
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
            USS           C       -51.725560
            UPP           C       -39.407289
            BETAS         C       -15.459324
            BETAP         C        -8.236086
            ZS            C         1.850188
            ZP            C         1.768301
            ALP           C         2.792821
            GSS           C        13.053124
            GSP           C        11.334794
            GPP           C        10.951137
            GP2           C         9.723951
            HSP           C         1.552151
            FN11          C         0.074623
            FN21          C         5.739216
            FN31          C         1.043970
            FN12          C         0.011770
            FN22          C         6.924017
            FN32          C         1.661596
            FN13          C         0.037207
            FN23          C         6.261589
            FN33          C         1.631587
            FN14          C        -0.002707
            FN24          C         9.000037
            FN34          C         2.795579
            ALPB_H        C         0.000000
            XFAC_H        C         0.000000
            ALPB_C        C         0.000000
            XFAC_C        C         0.000000
            USS           S       -55.167751
            UPP           S       -46.529304
            BETAS         S        -1.959107
            BETAP         S        -8.774306
            ZS            S         2.133443
            ZP            S         1.874607
            ALP           S         2.440156
            GSS           S        12.488284
            GSP           S         8.569106
            GPP           S         8.523012
            GP2           S         7.668633
            HSP           S         3.889789
            FN11          S        -0.746011
            FN21          S         4.810380
            FN31          S         0.593801
            FN12          S        -0.065193
            FN22          S         7.207609
            FN32          S         1.294920
            FN13          S        -0.006560
            FN23          S         9.000002
            FN33          S         1.800601
            ALPB_H        S         0.000000
            XFAC_H        S         0.000000
            ALPB_C        S         0.000000
            XFAC_C        S         0.000000
            ALPB_S        S         0.000000
            XFAC_S        S         0.000000
