

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C3 H8  =    11 atoms

AM1 1SCF
 propane, AM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -21.69553 KCAL/MOL =     -90.77410 KJ/MOL
          TOTAL ENERGY            =       -494.86597 EV
          ELECTRONIC ENERGY       =      -1637.95270 EV
          CORE-CORE REPULSION     =       1143.08674 EV
          DIPOLE                  =          0.00712 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =         10
          IONIZATION POTENTIAL    =         11.479395 EV
          HOMO LUMO ENERGIES (EV) =        -11.479  4.074
          MOLECULAR WEIGHT        =         44.096
          COSMO AREA              =         96.18 SQUARE ANGSTROMS
          COSMO VOLUME            =         79.34 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     7    H     4     4.31917
            H    10    H     9     2.77376
            H     8    H    11     2.72239
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF
 propane, AM1 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.2076
  C     0.00000000 +1   0.00000000 +1   1.52600000 +1                        -0.1566
  C     1.41085700 +1   0.00000000 +1   2.10751300 +1                        -0.2079
  H    -1.01853600 +1  -0.00000000 +1  -0.39097900 +1                         0.0700
  H     0.50926800 +1  -0.88207800 +1  -0.39097900 +1                         0.0702
  H     0.50926800 +1   0.88207800 +1  -0.39097900 +1                         0.0702
  H     1.38420200 +1   0.00000000 +1   3.19818800 +1                         0.0700
  H     1.96640300 +1   0.88207800 +1   1.78566200 +1                         0.0701
  H     1.96640300 +1  -0.88207800 +1   1.78566200 +1                         0.0701
  H    -0.54014400 +1   0.88143600 +1   1.89004900 +1                         0.0757
  H    -0.54014400 +1  -0.88143600 +1   1.89004900 +1                         0.0757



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
