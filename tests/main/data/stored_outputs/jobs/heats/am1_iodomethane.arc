

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H3 I  =     5 atoms

AM1 1SCF
 iodomethane, AM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =          7.69056 KCAL/MOL =      32.17730 KJ/MOL
          TOTAL ENERGY            =       -516.83096 EV
          ELECTRONIC ENERGY       =       -936.58034 EV
          CORE-CORE REPULSION     =        419.74938 EV
          DIPOLE                  =          1.51109 DEBYE    POINT GROUP:       C3v
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         10.497679 EV
          HOMO LUMO ENERGIES (EV) =        -10.498  0.286
          MOLECULAR WEIGHT        =        141.935
          COSMO AREA              =         90.99 SQUARE ANGSTROMS
          COSMO VOLUME            =         76.12 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     4    I     2     2.66653
            H     3    H     5     1.79064
            H     3    I     2     1.42945
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF
 iodomethane, AM1 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.3385
  I     0.00000000 +1   0.00000000 +1   2.13200000 +1                         0.0199
  H    -1.03382900 +1   0.00000000 +1  -0.32596500 +1                         0.1062
  H     0.51691500 +1   0.89532200 +1  -0.32596500 +1                         0.1062
  H     0.51691500 +1  -0.89532200 +1  -0.32596500 +1                         0.1062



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
            USS           I      -103.589663
            UPP           I       -74.429997
            BETAS         I        -8.443327
            BETAP         I        -6.323405
            ZS            I         2.102858
            ZP            I         2.161153
            ALP           I         2.299424
            GSS           I        15.040449
            GSP           I        13.056558
            GPP           I        11.147784
            GP2           I         9.914091
            HSP           I         2.456382
            FN11          I         0.004361
            FN21          I         2.300000
            FN31          I         1.800000
            FN12          I         0.015706
            FN22          I         3.000000
            FN32          I         2.240000
            ALPB_H        I         0.000000
            XFAC_H        I         0.000000
            ALPB_C        I         0.000000
            XFAC_C        I         0.000000
            ALPB_I        I         0.000000
            XFAC_I        I         0.000000
