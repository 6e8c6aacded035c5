

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C4 H4 S  =     9 atoms

PM6 1SCF VORLAN
 thiophene, sulfur fourth



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         32.03442 KCAL/MOL =     134.03201 KJ/MOL
          TOTAL ENERGY            =       -717.70683 EV
          ELECTRONIC ENERGY       =      -2512.38231 EV
          CORE-CORE REPULSION     =       1794.67548 EV
          DIPOLE                  =          0.18321 DEBYE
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
PM6 1SCF VORLAN
 thiophene, sulfur fourth

  C     1.38753000 +1  -0.70555000 +1   0.00148000 +1                        -0.1445
  C     1.38299000 +1   0.71962000 +1   0.00139000 +1                        -0.1404
  C     0.10408000 +1   1.23205000 +1  -0.00493000 +1                        -0.2832
  S    -1.08316000 +1  -0.00088000 +1  -0.01000000 +1                         0.1772
  C     0.11199000 +1  -1.22611000 +1  -0.00521000 +1                        -0.2792
  H     2.28064000 +1  -1.31817000 +1   0.00589000 +1                         0.1580
  H     2.27214000 +1   1.33794000 +1   0.00544000 +1                         0.1574
  H    -0.19364000 +1   2.27160000 +1  -0.00668000 +1                         0.1776
  H    -0.17912000 +1  -2.26756000 +1  -0.00727000 +1                         0.1772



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
            USS           S       -47.530706
            UPP           S       -39.191045
            UDD           S       -46.306944
            BETAS         S       -13.827440
            BETAP         S        -7.664613
            BETAD         S        -9.986172
            ZS            S         2.192844
            ZP            S         1.841078
            ZD            S         3.109401
            ZSN           S         0.479722
            ZPN           S         1.015507
            ZDN           S         4.317470
            GSS           S         9.170350
            GSP           S         5.944296
            GPP           S         8.165473
            GP2           S         7.301878
            HSP           S         5.005404
            FN11          S        -0.036928
            FN21          S         1.795067
            FN31          S         2.082618
            ALPB_H        S         2.215975
            XFAC_H        S         0.849712
            ALPB_C        S         2.210305
            XFAC_C        S         0.666849
            ALPB_S        S         1.794556
            XFAC_S        S         0.473856
