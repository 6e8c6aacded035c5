

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C2 H4 O2  =     8 atoms

AM1 EPS=78.4 GNORM=1
 acetic acid in water



    GEOMETRY OPTIMISED USING EIGENVECTOR FOLLOWING (EF).
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =       -109.92009 KCAL/MOL =    -459.90565 KJ/MOL
          TOTAL ENERGY            =       -953.20680 EV
          ELECTRONIC ENERGY       =       -928.00855 EV
          CORE-CORE REPULSION     =        -25.19825 EV
          DIELECTRIC ENERGY       =         -0.34978 EV
          GRADIENT NORM           =          0.75665
          DIPOLE                  =          2.52352 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =         12
          IONIZATION POTENTIAL    =         11.850256 EV
          HOMO LUMO ENERGIES (EV) =        -11.850  0.875
          MOLECULAR WEIGHT        =         60.052
          COSMO AREA              =         91.91 SQUARE ANGSTROMS
          COSMO VOLUME            =         74.02 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     6    H     5     4.06195
            O     3    H     8     2.84776
            H     7    O     3     1.72151
          SCF CALCULATIONS        =         23
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 EPS=78.4 GNORM=1
 acetic acid in water

  C    -0.01347614 +1   0.00948382 +1  -0.03851883 +1                        -0.2336
  C     1.46975133 +1   0.05687471 +1   0.01443157 +1                         0.3493
  O     2.21276530 +1   1.04919169 +1   0.08027068 +1                        -0.4537
  O     2.07977115 +1  -1.15570267 +1  -0.01611465 +1                        -0.3357
  H     3.04919764 +1  -1.05570537 +1   0.02458297 +1                         0.2767
  H    -0.42547563 +1   1.04769345 +1  -0.01822291 +1                         0.1267
  H    -0.40592103 +1  -0.56266366 +1   0.83875440 +1                         0.1349
  H    -0.33926960 +1  -0.50336976 +1  -0.97765797 +1                         0.1353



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
            ALPB_C        O         0.000000
            XFAC_C        O         0.000000
            ALPB_O        O         0.000000
            XFAC_O        O         0.000000
