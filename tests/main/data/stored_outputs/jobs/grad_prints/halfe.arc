

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H3  =     4 atoms

AM1 1SCF GRAD OPEN(1,1)
 Methyl radical, half-electron



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         31.74587 KCAL/MOL =     132.82474 KJ/MOL
          TOTAL ENERGY            =       -167.81702 EV  STATE:   1 DOUBLET A"
          ELECTRONIC ENERGY       =       -309.81079 EV
          CORE-CORE REPULSION     =        141.99378 EV
          GRADIENT NORM           =         33.48770
          DIPOLE                  =          0.15974 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          3
          AND NO. OF OPEN LEVELS  =          1
          CONFIGURATION INTERACTION WAS USED
          IONIZATION POTENTIAL    =          9.799274 EV
          HOMO (SOMO) LUMO (EV)   =      -13.770 ( -4.252)  4.670
          MOLECULAR WEIGHT        =         15.035
          COSMO AREA              =         53.32 SQUARE ANGSTROMS
          COSMO VOLUME            =         35.93 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     4    H     2     1.88926
            H     3    H     2     1.60170
            C     1    H     3     0.05325
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF GRAD OPEN(1,1)
 Methyl radical, half-electron

  C     0.00000000 +1   0.00000000 +1   0.05000000 +1                        -0.3046
  H     1.10000000 +1   0.00000000 +1   0.00000000 +1                         0.1024
  H    -0.52000000 +1   0.93000000 +1  -0.03000000 +1                         0.0995
  H    -0.55000000 +1  -0.92000000 +1   0.02000000 +1                         0.1028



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
