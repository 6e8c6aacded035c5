

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C3 H5  =     8 atoms

AM1 RHF 1SCF GRAD DERNVO DERIV SCFCRT=1.D-12
 Allyl radical, half-electron: the analytical gradient with its tables



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         39.63087 KCAL/MOL =     165.81555 KJ/MOL
          TOTAL ENERGY            =       -451.23924 EV  STATE:   1 DOUBLET A2
          ELECTRONIC ENERGY       =      -1269.67766 EV
          CORE-CORE REPULSION     =        818.43842 EV
          GRADIENT NORM           =         55.86418
          DIPOLE                  =          0.12416 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          8
          AND NO. OF OPEN LEVELS  =          1
          CONFIGURATION INTERACTION WAS USED
          IONIZATION POTENTIAL    =          8.364203 EV
          HOMO (SOMO) LUMO (EV)   =      -11.270 ( -4.298)  1.782
          MOLECULAR WEIGHT        =         41.072
          COSMO AREA              =         89.77 SQUARE ANGSTROMS
          COSMO VOLUME            =         72.25 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     8    H     4     4.31170
            H     7    H     6     2.86020
            C     3    H     4     0.06973
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 RHF 1SCF GRAD DERNVO DERIV SCFCRT=1.D-12
 Allyl radical, half-electron: the analytical gradient with its tables

  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.2215
  C     1.40000000 +1   0.03000000 +1   0.02000000 +1                        -0.1370
  C     2.08000000 +1   1.22000000 +1  -0.04000000 +1                        -0.2177
  H    -0.55000000 +1  -0.93000000 +1   0.05000000 +1                         0.1142
  H    -0.57000000 +1   0.92000000 +1  -0.06000000 +1                         0.1117
  H     1.93000000 +1  -0.92000000 +1   0.08000000 +1                         0.1237
  H     1.55000000 +1   2.17000000 +1  -0.03000000 +1                         0.1136
  H     3.17000000 +1   1.25000000 +1   0.05000000 +1                         0.1132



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
