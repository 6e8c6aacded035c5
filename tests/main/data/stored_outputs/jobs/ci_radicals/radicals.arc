

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H3  =     4 atoms

MNDO 1SCF RHF MECI
 methyl radical, MNDO
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         25.79268 KCAL/MOL =     107.91658 KJ/MOL
          TOTAL ENERGY            =       -169.28953 EV  STATE:   1 DOUBLET A2"
          ELECTRONIC ENERGY       =       -313.04002 EV
          CORE-CORE REPULSION     =        143.75049 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D3h
          NO. OF FILLED LEVELS    =          3
          AND NO. OF OPEN LEVELS  =          1
          CONFIGURATION INTERACTION WAS USED
          IONIZATION POTENTIAL    =          9.599046 EV
          HOMO (SOMO) LUMO (EV)   =      -14.263 ( -4.059)  4.971
          MOLECULAR WEIGHT        =         15.035
          COSMO AREA              =         53.77 SQUARE ANGSTROMS
          COSMO VOLUME            =         36.22 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.87061
            H     4    H     3     1.62000
            C     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDO 1SCF RHF MECI
 methyl radical, MNDO
 x
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0906
  H     1.08000000 +1   0.00000000 +1   0.00000000 +1                         0.0302
  H    -0.54000000 +1   0.93530700 +1   0.00000000 +1                         0.0302
  H    -0.54000000 +1  -0.93530700 +1   0.00000000 +1                         0.0302



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.906276
            BETAS         H        -6.989064
            ZS            H         1.331967
            ALP           H         2.544134
            GSS           H        12.848000
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
            USS           C       -52.279745
            UPP           C       -39.205558
            BETAS         C       -18.985044
            BETAP         C        -7.934122
            ZS            C         1.787537
            ZP            C         1.787537
            ALP           C         2.546380
            GSS           C        12.230000
            GSP           C        11.470000
            GPP           C        11.080000
            GP2           C         9.840000
            HSP           C         2.430000
            ALPB_H        C         0.000000
            XFAC_H        C         0.000000
            ALPB_C        C         0.000000
            XFAC_C        C         0.000000


                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H O  =     2 atoms

MNDO 1SCF RHF MECI
 hydroxyl radical, MNDO
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =          1.20542 KCAL/MOL =       5.04346 KJ/MOL
          TOTAL ENERGY            =       -334.56459 EV  STATE:   1 DOUBLET ????
          ELECTRONIC ENERGY       =       -403.66338 EV
          CORE-CORE REPULSION     =         69.09879 EV
          DIPOLE                  =          1.36121 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          3
          AND NO. OF OPEN LEVELS  =          1
          CONFIGURATION INTERACTION WAS USED
          IONIZATION POTENTIAL    =         14.569317 EV
          HOMO (SOMO) LUMO (EV)   =      -12.644 ( -7.309)  5.243
          MOLECULAR WEIGHT        =         17.007
          COSMO AREA              =         39.79 SQUARE ANGSTROMS
          COSMO VOLUME            =         23.28 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     2    O     1     0.97000
            H     2    O     1     0.00000
            O     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDO 1SCF RHF MECI
 hydroxyl radical, MNDO
 x
  O     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.1510
  H     0.97000000 +1   0.00000000 +1   0.00000000 +1                         0.1510



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.906276
            BETAS         H        -6.989064
            ZS            H         1.331967
            ALP           H         2.544134
            GSS           H        12.848000
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
            USS           O       -99.644309
            UPP           O       -77.797472
            BETAS         O       -32.688082
            BETAP         O       -32.688082
            ZS            O         2.699905
            ZP            O         2.699905
            ALP           O         3.160604
            GSS           O        15.420000
            GSP           O        14.480000
            GPP           O        14.520000
            GP2           O        12.980000
            HSP           O         3.940000
            ALPB_H        O         0.000000
            XFAC_H        O         0.000000
            ALPB_O        O         0.000000
            XFAC_O        O         0.000000


                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: N O2  =     3 atoms

MNDO 1SCF RHF MECI
 nitrogen dioxide, MNDO
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -2.15452 KCAL/MOL =      -9.01451 KJ/MOL
          TOTAL ENERGY            =       -848.46224 EV  STATE:   1 DOUBLET A1
          ELECTRONIC ENERGY       =      -1649.20283 EV
          CORE-CORE REPULSION     =        800.74059 EV
          DIPOLE                  =          0.39925 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          8
          AND NO. OF OPEN LEVELS  =          1
          CONFIGURATION INTERACTION WAS USED
          IONIZATION POTENTIAL    =         11.969004 EV
          HOMO (SOMO) LUMO (EV)   =      -12.916 ( -6.991) -0.715
          MOLECULAR WEIGHT        =         46.005
          COSMO AREA              =         64.10 SQUARE ANGSTROMS
          COSMO VOLUME            =         44.75 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            O     3    O     2     2.20921
            N     1    O     2     0.46888
            N     1    O     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDO 1SCF RHF MECI
 nitrogen dioxide, MNDO
 x
  N     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.3472
  O     0.46887700 +1   1.10460600 +1   0.00000000 +1                        -0.1736
  O     0.46887700 +1  -1.10460600 +1   0.00000000 +1                        -0.1736



                 Parameters used

      Parameter Type  Element    Parameter
            USS           N       -71.932122
            UPP           N       -57.172319
            BETAS         N       -20.495758
            BETAP         N       -20.495758
            ZS            N         2.255614
            ZP            N         2.255614
            ALP           N         2.861342
            GSS           N        13.590000
            GSP           N        12.660000
            GPP           N        12.980000
            GP2           N        11.590000
            HSP           N         3.140000
            ALPB_N        N         0.000000
            XFAC_N        N         0.000000
            USS           O       -99.644309
            UPP           O       -77.797472
            BETAS         O       -32.688082
            BETAP         O       -32.688082
            ZS            O         2.699905
            ZP            O         2.699905
            ALP           O         3.160604
            GSS           O        15.420000
            GSP           O        14.480000
            GPP           O        14.520000
            GP2           O        12.980000
            HSP           O         3.940000
            ALPB_N        O         0.000000
            XFAC_N        O         0.000000
            ALPB_O        O         0.000000
            XFAC_O        O         0.000000


                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H3  =     4 atoms

AM1 1SCF RHF MECI
 methyl radical, AM1
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         31.28960 KCAL/MOL =     130.91568 KJ/MOL
          TOTAL ENERGY            =       -167.83680 EV  STATE:   1 DOUBLET A2"
          ELECTRONIC ENERGY       =       -309.85975 EV
          CORE-CORE REPULSION     =        142.02295 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D3h
          NO. OF FILLED LEVELS    =          3
          AND NO. OF OPEN LEVELS  =          1
          CONFIGURATION INTERACTION WAS USED
          IONIZATION POTENTIAL    =          9.781301 EV
          HOMO (SOMO) LUMO (EV)   =      -13.835 ( -4.241)  4.696
          MOLECULAR WEIGHT        =         15.035
          COSMO AREA              =         53.77 SQUARE ANGSTROMS
          COSMO VOLUME            =         36.22 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.87061
            H     4    H     3     1.62000
            C     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF RHF MECI
 methyl radical, AM1
 x
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.3068
  H     1.08000000 +1   0.00000000 +1   0.00000000 +1                         0.1023
  H    -0.54000000 +1   0.93530700 +1   0.00000000 +1                         0.1023
  H    -0.54000000 +1  -0.93530700 +1   0.00000000 +1                         0.1023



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


                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H O  =     2 atoms

AM1 1SCF RHF MECI
 hydroxyl radical, AM1
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =          1.14118 KCAL/MOL =       4.77468 KJ/MOL
          TOTAL ENERGY            =       -332.28854 EV  STATE:   1 DOUBLET ????
          ELECTRONIC ENERGY       =       -400.25212 EV
          CORE-CORE REPULSION     =         67.96358 EV
          DIPOLE                  =          1.42465 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          3
          AND NO. OF OPEN LEVELS  =          1
          CONFIGURATION INTERACTION WAS USED
          IONIZATION POTENTIAL    =         14.922339 EV
          HOMO (SOMO) LUMO (EV)   =      -12.997 ( -7.662)  4.715
          MOLECULAR WEIGHT        =         17.007
          COSMO AREA              =         39.79 SQUARE ANGSTROMS
          COSMO VOLUME            =         23.28 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     2    O     1     0.97000
            H     2    O     1     0.00000
            O     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF RHF MECI
 hydroxyl radical, AM1
 x
  O     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.1894
  H     0.97000000 +1   0.00000000 +1   0.00000000 +1                         0.1894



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


                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: N O2  =     3 atoms

AM1 1SCF RHF MECI
 nitrogen dioxide, AM1
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -9.94682 KCAL/MOL =     -41.61748 KJ/MOL
          TOTAL ENERGY            =       -845.10372 EV  STATE:   1 DOUBLET A1
          ELECTRONIC ENERGY       =      -1644.96520 EV
          CORE-CORE REPULSION     =        799.86148 EV
          DIPOLE                  =          0.46011 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          8
          AND NO. OF OPEN LEVELS  =          1
          CONFIGURATION INTERACTION WAS USED
          IONIZATION POTENTIAL    =         11.929657 EV
          HOMO (SOMO) LUMO (EV)   =      -13.295 ( -6.930) -0.579
          MOLECULAR WEIGHT        =         46.005
          COSMO AREA              =         64.10 SQUARE ANGSTROMS
          COSMO VOLUME            =         44.75 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            O     3    O     2     2.20921
            N     1    O     2     0.46888
            N     1    O     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF RHF MECI
 nitrogen dioxide, AM1
 x
  N     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.4056
  O     0.46887700 +1   1.10460600 +1   0.00000000 +1                        -0.2028
  O     0.46887700 +1  -1.10460600 +1   0.00000000 +1                        -0.2028



                 Parameters used

      Parameter Type  Element    Parameter
            USS           N       -71.860000
            UPP           N       -57.167581
            BETAS         N       -20.299110
            BETAP         N       -18.238666
            ZS            N         2.315410
            ZP            N         2.157940
            ALP           N         2.947286
            GSS           N        13.590000
            GSP           N        12.660000
            GPP           N        12.980000
            GP2           N        11.590000
            HSP           N         3.140000
            FN11          N         0.025251
            FN21          N         5.000000
            FN31          N         1.500000
            FN12          N         0.028953
            FN22          N         5.000000
            FN32          N         2.100000
            FN13          N        -0.005806
            FN23          N         2.000000
            FN33          N         2.400000
            ALPB_N        N         0.000000
            XFAC_N        N         0.000000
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
            ALPB_N        O         0.000000
            XFAC_N        O         0.000000
            ALPB_O        O         0.000000
            XFAC_O        O         0.000000


                     SUMMARY OF PM3 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H3  =     4 atoms

PM3 1SCF RHF MECI
 methyl radical, PM3
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         29.87178 KCAL/MOL =     124.98353 KJ/MOL
          TOTAL ENERGY            =       -163.34309 EV  STATE:   1 DOUBLET A2"
          ELECTRONIC ENERGY       =       -305.51513 EV
          CORE-CORE REPULSION     =        142.17204 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D3h
          NO. OF FILLED LEVELS    =          3
          AND NO. OF OPEN LEVELS  =          1
          CONFIGURATION INTERACTION WAS USED
          IONIZATION POTENTIAL    =          9.834470 EV
          HOMO (SOMO) LUMO (EV)   =      -14.087 ( -4.436)  3.769
          MOLECULAR WEIGHT        =         15.035
          COSMO AREA              =         53.77 SQUARE ANGSTROMS
          COSMO VOLUME            =         36.22 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.87061
            H     4    H     3     1.62000
            C     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM3 1SCF RHF MECI
 methyl radical, PM3
 x
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.1993
  H     1.08000000 +1   0.00000000 +1   0.00000000 +1                         0.0664
  H    -0.54000000 +1   0.93530700 +1   0.00000000 +1                         0.0664
  H    -0.54000000 +1  -0.93530700 +1   0.00000000 +1                         0.0664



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


                     SUMMARY OF PM3 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H O  =     2 atoms

PM3 1SCF RHF MECI
 hydroxyl radical, PM3
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =          3.60149 KCAL/MOL =      15.06864 KJ/MOL
          TOTAL ENERGY            =       -307.10144 EV  STATE:   1 DOUBLET ????
          ELECTRONIC ENERGY       =       -376.79862 EV
          CORE-CORE REPULSION     =         69.69718 EV
          DIPOLE                  =          1.41300 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          3
          AND NO. OF OPEN LEVELS  =          1
          CONFIGURATION INTERACTION WAS USED
          IONIZATION POTENTIAL    =         14.409727 EV
          HOMO (SOMO) LUMO (EV)   =      -12.850 ( -7.583)  4.078
          MOLECULAR WEIGHT        =         17.007
          COSMO AREA              =         39.79 SQUARE ANGSTROMS
          COSMO VOLUME            =         23.28 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     2    O     1     0.97000
            H     2    O     1     0.00000
            O     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM3 1SCF RHF MECI
 hydroxyl radical, PM3
 x
  O     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.1769
  H     0.97000000 +1   0.00000000 +1   0.00000000 +1                         0.1769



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
            USS           O       -86.993002
            UPP           O       -71.879580
            BETAS         O       -45.202651
            BETAP         O       -24.752515
            ZS            O         3.796544
            ZP            O         2.389402
            ALP           O         3.217102
            GSS           O        15.755760
            GSP           O        10.621160
            GPP           O        13.654016
            GP2           O        12.406095
            HSP           O         0.593883
            FN11          O        -1.131128
            FN21          O         6.002477
            FN31          O         1.607311
            FN12          O         1.137891
            FN22          O         5.950512
            FN32          O         1.598395
            ALPB_H        O         0.000000
            XFAC_H        O         0.000000
            ALPB_O        O         0.000000
            XFAC_O        O         0.000000


                     SUMMARY OF PM3 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: N O2  =     3 atoms

PM3 1SCF RHF MECI
 nitrogen dioxide, PM3
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =          0.12857 KCAL/MOL =       0.53794 KJ/MOL
          TOTAL ENERGY            =       -746.35821 EV  STATE:   1 DOUBLET A1
          ELECTRONIC ENERGY       =      -1534.13977 EV
          CORE-CORE REPULSION     =        787.78156 EV
          DIPOLE                  =          1.27577 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          8
          AND NO. OF OPEN LEVELS  =          1
          CONFIGURATION INTERACTION WAS USED
          IONIZATION POTENTIAL    =         10.565908 EV
          HOMO (SOMO) LUMO (EV)   =      -12.858 ( -5.930) -0.134
          MOLECULAR WEIGHT        =         46.005
          COSMO AREA              =         64.10 SQUARE ANGSTROMS
          COSMO VOLUME            =         44.75 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            O     3    O     2     2.20921
            N     1    O     2     0.46888
            N     1    O     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM3 1SCF RHF MECI
 nitrogen dioxide, PM3
 x
  N     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.7931
  O     0.46887700 +1   1.10460600 +1   0.00000000 +1                        -0.3966
  O     0.46887700 +1  -1.10460600 +1   0.00000000 +1                        -0.3966



                 Parameters used

      Parameter Type  Element    Parameter
            USS           N       -49.335672
            UPP           N       -47.509736
            BETAS         N       -14.062521
            BETAP         N       -20.043848
            ZS            N         2.028094
            ZP            N         2.313728
            ALP           N         2.830545
            GSS           N        11.904787
            GSP           N         7.348565
            GPP           N        11.754672
            GP2           N        10.807277
            HSP           N         1.136713
            FN11          N         1.501674
            FN21          N         5.901148
            FN31          N         1.710740
            FN12          N        -1.505772
            FN22          N         6.004658
            FN32          N         1.716149
            ALPB_N        N         0.000000
            XFAC_N        N         0.000000
            USS           O       -86.993002
            UPP           O       -71.879580
            BETAS         O       -45.202651
            BETAP         O       -24.752515
            ZS            O         3.796544
            ZP            O         2.389402
            ALP           O         3.217102
            GSS           O        15.755760
            GSP           O        10.621160
            GPP           O        13.654016
            GP2           O        12.406095
            HSP           O         0.593883
            FN11          O        -1.131128
            FN21          O         6.002477
            FN31          O         1.607311
            FN12          O         1.137891
            FN22          O         5.950512
            FN32          O         1.598395
            ALPB_N        O         0.000000
            XFAC_N        O         0.000000
            ALPB_O        O         0.000000
            XFAC_O        O         0.000000


                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H3  =     4 atoms

PM6 1SCF RHF MECI
 methyl radical, PM6
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         28.92572 KCAL/MOL =     121.02523 KJ/MOL
          TOTAL ENERGY            =       -161.87669 EV  STATE:   1 DOUBLET A2"
          ELECTRONIC ENERGY       =       -313.36608 EV
          CORE-CORE REPULSION     =        151.48939 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D3h
          NO. OF FILLED LEVELS    =          3
          AND NO. OF OPEN LEVELS  =          1
          CONFIGURATION INTERACTION WAS USED
          IONIZATION POTENTIAL    =         10.023739 EV
          HOMO (SOMO) LUMO (EV)   =      -14.161 ( -4.635)  6.202
          MOLECULAR WEIGHT        =         15.035
          COSMO AREA              =         53.77 SQUARE ANGSTROMS
          COSMO VOLUME            =         36.22 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.87061
            H     4    H     3     1.62000
            C     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF RHF MECI
 methyl radical, PM6
 x
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.4467
  H     1.08000000 +1   0.00000000 +1   0.00000000 +1                         0.1489
  H    -0.54000000 +1   0.93530700 +1   0.00000000 +1                         0.1489
  H    -0.54000000 +1  -0.93530700 +1   0.00000000 +1                         0.1489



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


                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H O  =     2 atoms

PM6 1SCF RHF MECI
 hydroxyl radical, PM6
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         14.36470 KCAL/MOL =      60.10188 KJ/MOL
          TOTAL ENERGY            =       -302.59335 EV  STATE:   1 DOUBLET ????
          ELECTRONIC ENERGY       =       -367.26756 EV
          CORE-CORE REPULSION     =         64.67422 EV
          DIPOLE                  =          1.49578 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          3
          AND NO. OF OPEN LEVELS  =          1
          CONFIGURATION INTERACTION WAS USED
          IONIZATION POTENTIAL    =         15.512712 EV
          HOMO (SOMO) LUMO (EV)   =      -11.406 ( -8.704)  4.684
          MOLECULAR WEIGHT        =         17.007
          COSMO AREA              =         39.79 SQUARE ANGSTROMS
          COSMO VOLUME            =         23.28 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     2    O     1     0.97000
            H     2    O     1     0.00000
            O     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF RHF MECI
 hydroxyl radical, PM6
 x
  O     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.2619
  H     0.97000000 +1   0.00000000 +1   0.00000000 +1                         0.2619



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
            USS           O       -91.678761
            UPP           O       -70.460949
            BETAS         O       -65.635137
            BETAP         O       -21.622604
            ZS            O         5.421751
            ZP            O         2.270960
            GSS           O        11.304042
            GSP           O        15.807424
            GPP           O        13.618205
            GP2           O        10.332765
            HSP           O         5.010801
            FN11          O        -0.017771
            FN21          O         3.058310
            FN31          O         1.896435
            ALPB_H        O         1.260942
            XFAC_H        O         0.192295
            ALPB_O        O         2.623998
            XFAC_O        O         0.535112


                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: N O2  =     3 atoms

PM6 1SCF RHF MECI
 nitrogen dioxide, PM6
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -5.53960 KCAL/MOL =     -23.17770 KJ/MOL
          TOTAL ENERGY            =       -759.51170 EV  STATE:   1 DOUBLET A1
          ELECTRONIC ENERGY       =      -1494.96505 EV
          CORE-CORE REPULSION     =        735.45335 EV
          DIPOLE                  =          0.49309 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          8
          AND NO. OF OPEN LEVELS  =          1
          CONFIGURATION INTERACTION WAS USED
          IONIZATION POTENTIAL    =         10.919472 EV
          HOMO (SOMO) LUMO (EV)   =      -12.456 ( -6.256) -0.744
          MOLECULAR WEIGHT        =         46.005
          COSMO AREA              =         64.10 SQUARE ANGSTROMS
          COSMO VOLUME            =         44.75 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            O     3    O     2     2.20921
            N     1    O     2     0.46888
            N     1    O     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF RHF MECI
 nitrogen dioxide, PM6
 x
  N     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.5093
  O     0.46887700 +1   1.10460600 +1   0.00000000 +1                        -0.2547
  O     0.46887700 +1  -1.10460600 +1   0.00000000 +1                        -0.2547



                 Parameters used

      Parameter Type  Element    Parameter
            USS           N       -57.784823
            UPP           N       -49.893036
            BETAS         N       -17.979377
            BETAP         N       -15.055017
            ZS            N         2.380406
            ZP            N         1.999246
            GSS           N        12.357026
            GSP           N         9.636190
            GPP           N        12.570756
            GP2           N        10.576425
            HSP           N         2.871545
            FN11          N        -0.001436
            FN21          N         0.495196
            FN31          N         1.704857
            ALPB_N        N         2.574502
            XFAC_N        N         0.675313
            USS           O       -91.678761
            UPP           O       -70.460949
            BETAS         O       -65.635137
            BETAP         O       -21.622604
            ZS            O         5.421751
            ZP            O         2.270960
            GSS           O        11.304042
            GSP           O        15.807424
            GPP           O        13.618205
            GP2           O        10.332765
            HSP           O         5.010801
            FN11          O        -0.017771
            FN21          O         3.058310
            FN31          O         1.896435
            ALPB_N        O         2.784292
            XFAC_N        O         0.764756
            ALPB_O        O         2.623998
            XFAC_O        O         0.535112


                     SUMMARY OF RM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H3  =     4 atoms

RM1 1SCF RHF MECI
 methyl radical, RM1
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         25.82570 KCAL/MOL =     108.05473 KJ/MOL
          TOTAL ENERGY            =       -166.81804 EV  STATE:   1 DOUBLET A2"
          ELECTRONIC ENERGY       =       -312.68490 EV
          CORE-CORE REPULSION     =        145.86687 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D3h
          NO. OF FILLED LEVELS    =          3
          AND NO. OF OPEN LEVELS  =          1
          CONFIGURATION INTERACTION WAS USED
          IONIZATION POTENTIAL    =          9.631836 EV
          HOMO (SOMO) LUMO (EV)   =      -13.619 ( -4.156)  5.153
          MOLECULAR WEIGHT        =         15.035
          COSMO AREA              =         53.77 SQUARE ANGSTROMS
          COSMO VOLUME            =         36.22 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.87061
            H     4    H     3     1.62000
            C     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
RM1 1SCF RHF MECI
 methyl radical, RM1
 x
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.2484
  H     1.08000000 +1   0.00000000 +1   0.00000000 +1                         0.0828
  H    -0.54000000 +1   0.93530700 +1   0.00000000 +1                         0.0828
  H    -0.54000000 +1  -0.93530700 +1   0.00000000 +1                         0.0828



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


                     SUMMARY OF RM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H O  =     2 atoms

RM1 1SCF RHF MECI
 hydroxyl radical, RM1
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =          3.29174 KCAL/MOL =      13.77265 KJ/MOL
          TOTAL ENERGY            =       -328.70037 EV  STATE:   1 DOUBLET ????
          ELECTRONIC ENERGY       =       -395.81411 EV
          CORE-CORE REPULSION     =         67.11374 EV
          DIPOLE                  =          1.40119 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          3
          AND NO. OF OPEN LEVELS  =          1
          CONFIGURATION INTERACTION WAS USED
          IONIZATION POTENTIAL    =         14.474651 EV
          HOMO (SOMO) LUMO (EV)   =      -12.672 ( -7.402)  4.431
          MOLECULAR WEIGHT        =         17.007
          COSMO AREA              =         39.79 SQUARE ANGSTROMS
          COSMO VOLUME            =         23.28 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     2    O     1     0.97000
            H     2    O     1     0.00000
            O     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
RM1 1SCF RHF MECI
 hydroxyl radical, RM1
 x
  O     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.1767
  H     0.97000000 +1   0.00000000 +1   0.00000000 +1                         0.1767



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
            USS           O       -96.949481
            UPP           O       -77.890930
            BETAS         O       -29.851012
            BETAP         O       -29.151013
            ZS            O         3.179369
            ZP            O         2.553619
            ALP           O         4.171967
            GSS           O        14.002428
            GSP           O        14.956250
            GPP           O        14.145151
            GP2           O        12.703255
            HSP           O         3.932172
            FN11          O         0.230935
            FN21          O         5.218287
            FN31          O         0.903636
            FN12          O         0.058599
            FN22          O         7.429329
            FN32          O         1.517546
            ALPB_H        O         0.000000
            XFAC_H        O         0.000000
            ALPB_O        O         0.000000
            XFAC_O        O         0.000000


                     SUMMARY OF RM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: N O2  =     3 atoms

RM1 1SCF RHF MECI
 nitrogen dioxide, RM1
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -6.03617 KCAL/MOL =     -25.25535 KJ/MOL
          TOTAL ENERGY            =       -839.49570 EV  STATE:   1 DOUBLET A1
          ELECTRONIC ENERGY       =      -1620.82227 EV
          CORE-CORE REPULSION     =        781.32656 EV
          DIPOLE                  =          0.28882 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          8
          AND NO. OF OPEN LEVELS  =          1
          CONFIGURATION INTERACTION WAS USED
          IONIZATION POTENTIAL    =         11.525799 EV
          HOMO (SOMO) LUMO (EV)   =      -12.965 ( -6.528) -0.471
          MOLECULAR WEIGHT        =         46.005
          COSMO AREA              =         64.10 SQUARE ANGSTROMS
          COSMO VOLUME            =         44.75 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            O     3    O     2     2.20921
            N     1    O     2     0.46888
            N     1    O     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
RM1 1SCF RHF MECI
 nitrogen dioxide, RM1
 x
  N     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.2849
  O     0.46887700 +1   1.10460600 +1   0.00000000 +1                        -0.1425
  O     0.46887700 +1  -1.10460600 +1   0.00000000 +1                        -0.1425



                 Parameters used

      Parameter Type  Element    Parameter
            USS           N       -70.851237
            UPP           N       -57.977309
            BETAS         N       -20.871246
            BETAP         N       -16.671719
            ZS            N         2.374472
            ZP            N         1.978126
            ALP           N         2.964225
            GSS           N        13.087362
            GSP           N        13.212268
            GPP           N        13.699243
            GP2           N        11.941040
            HSP           N         5.000008
            FN11          N         0.060734
            FN21          N         4.588929
            FN31          N         1.378739
            FN12          N         0.024386
            FN22          N         4.627305
            FN32          N         2.083707
            FN13          N        -0.022834
            FN23          N         2.052747
            FN33          N         1.867638
            ALPB_N        N         0.000000
            XFAC_N        N         0.000000
            USS           O       -96.949481
            UPP           O       -77.890930
            BETAS         O       -29.851012
            BETAP         O       -29.151013
            ZS            O         3.179369
            ZP            O         2.553619
            ALP           O         4.171967
            GSS           O        14.002428
            GSP           O        14.956250
            GPP           O        14.145151
            GP2           O        12.703255
            HSP           O         3.932172
            FN11          O         0.230935
            FN21          O         5.218287
            FN31          O         0.903636
            FN12          O         0.058599
            FN22          O         7.429329
            FN32          O         1.517546
            ALPB_N        O         0.000000
            XFAC_N        O         0.000000
            ALPB_O        O         0.000000
            XFAC_O        O         0.000000


                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H3  =     4 atoms

AM1 1SCF RHF ESR
 methyl radical, spin densities
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         31.28960 KCAL/MOL =     130.91568 KJ/MOL
          TOTAL ENERGY            =       -167.83680 EV  STATE:   1 DOUBLET A2"
          ELECTRONIC ENERGY       =       -309.85975 EV
          CORE-CORE REPULSION     =        142.02295 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D3h
          NO. OF FILLED LEVELS    =          3
          AND NO. OF OPEN LEVELS  =          1
          CONFIGURATION INTERACTION WAS USED
          IONIZATION POTENTIAL    =          9.781301 EV
          HOMO (SOMO) LUMO (EV)   =      -13.835 ( -4.241)  4.696
          MOLECULAR WEIGHT        =         15.035
          COSMO AREA              =         53.77 SQUARE ANGSTROMS
          COSMO VOLUME            =         36.22 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.87061
            H     4    H     3     1.62000
            C     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF RHF ESR
 methyl radical, spin densities
 x
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.3068
  H     1.08000000 +1   0.00000000 +1   0.00000000 +1                         0.1023
  H    -0.54000000 +1   0.93530700 +1   0.00000000 +1                         0.1023
  H    -0.54000000 +1  -0.93530700 +1   0.00000000 +1                         0.1023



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
