

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C6 H6  =    12 atoms

AM1 1SCF C.I.=(4,2) MECI
 benzene, full C.I. (4,2)
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =          8.44293 KCAL/MOL =      35.32523 KJ/MOL
          TOTAL ENERGY            =       -850.92634 EV  STATE:   1 SINGLET A1g
          ELECTRONIC ENERGY       =      -3257.23085 EV
          CORE-CORE REPULSION     =       2406.30450 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D6h
          NO. OF FILLED LEVELS    =         15
          CONFIGURATION INTERACTION WAS USED
          IONIZATION POTENTIAL    =          9.659323 EV
          HOMO LUMO ENERGIES (EV) =         -9.659  0.531
          MOLECULAR WEIGHT        =         78.113
          COSMO AREA              =        118.57 SQUARE ANGSTROMS
          COSMO VOLUME            =        106.95 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H    10    H     7     4.96200
            H     8    H    11     4.29722
            C     1    C     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF C.I.=(4,2) MECI
 benzene, full C.I. (4,2)
 x
  C     1.39700000 +1   0.00000000 +1   0.00000000 +1                        -0.1292
  C     0.69850000 +1   1.20983700 +1   0.00000000 +1                        -0.1292
  C    -0.69850000 +1   1.20983700 +1   0.00000000 +1                        -0.1292
  C    -1.39700000 +1   0.00000000 +1   0.00000000 +1                        -0.1292
  C    -0.69850000 +1  -1.20983700 +1   0.00000000 +1                        -0.1292
  C     0.69850000 +1  -1.20983700 +1   0.00000000 +1                        -0.1292
  H     2.48100000 +1   0.00000000 +1   0.00000000 +1                         0.1292
  H     1.24050000 +1   2.14860900 +1   0.00000000 +1                         0.1292
  H    -1.24050000 +1   2.14860900 +1   0.00000000 +1                         0.1292
  H    -2.48100000 +1   0.00000000 +1   0.00000000 +1                         0.1292
  H    -1.24050000 +1  -2.14860900 +1   0.00000000 +1                         0.1292
  H     1.24050000 +1  -2.14860900 +1   0.00000000 +1                         0.1292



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

           Empirical Formula: C6 H6  =    12 atoms

AM1 1SCF C.I.=(4,2) MECI CIS
 benzene, CIS
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         22.57017 KCAL/MOL =      94.43360 KJ/MOL
          TOTAL ENERGY            =       -850.31373 EV  STATE:   1 SINGLET A1g
          ELECTRONIC ENERGY       =      -3256.61823 EV
          CORE-CORE REPULSION     =       2406.30450 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D6h
          NO. OF FILLED LEVELS    =         15
          CONFIGURATION INTERACTION WAS USED
          IONIZATION POTENTIAL    =          9.659323 EV
          HOMO LUMO ENERGIES (EV) =         -9.659  0.531
          MOLECULAR WEIGHT        =         78.113
          COSMO AREA              =        118.57 SQUARE ANGSTROMS
          COSMO VOLUME            =        106.95 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H    10    H     7     4.96200
            H     8    H    11     4.29722
            C     1    C     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF C.I.=(4,2) MECI CIS
 benzene, CIS
 x
  C     1.39700000 +1   0.00000000 +1   0.00000000 +1                        -0.1292
  C     0.69850000 +1   1.20983700 +1   0.00000000 +1                        -0.1292
  C    -0.69850000 +1   1.20983700 +1   0.00000000 +1                        -0.1292
  C    -1.39700000 +1   0.00000000 +1   0.00000000 +1                        -0.1292
  C    -0.69850000 +1  -1.20983700 +1   0.00000000 +1                        -0.1292
  C     0.69850000 +1  -1.20983700 +1   0.00000000 +1                        -0.1292
  H     2.48100000 +1   0.00000000 +1   0.00000000 +1                         0.1292
  H     1.24050000 +1   2.14860900 +1   0.00000000 +1                         0.1292
  H    -1.24050000 +1   2.14860900 +1   0.00000000 +1                         0.1292
  H    -2.48100000 +1   0.00000000 +1   0.00000000 +1                         0.1292
  H    -1.24050000 +1  -2.14860900 +1   0.00000000 +1                         0.1292
  H     1.24050000 +1  -2.14860900 +1   0.00000000 +1                         0.1292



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

           Empirical Formula: C6 H6  =    12 atoms

AM1 1SCF C.I.=(4,2) MECI PECI
 benzene, PECI
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         14.51131 KCAL/MOL =      60.71534 KJ/MOL
          TOTAL ENERGY            =       -850.66319 EV  STATE:   1 SINGLET A1g
          ELECTRONIC ENERGY       =      -3256.96770 EV
          CORE-CORE REPULSION     =       2406.30450 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D6h
          NO. OF FILLED LEVELS    =         15
          CONFIGURATION INTERACTION WAS USED
          IONIZATION POTENTIAL    =          9.659323 EV
          HOMO LUMO ENERGIES (EV) =         -9.659  0.531
          MOLECULAR WEIGHT        =         78.113
          COSMO AREA              =        118.57 SQUARE ANGSTROMS
          COSMO VOLUME            =        106.95 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H    10    H     7     4.96200
            H     8    H    11     4.29722
            C     1    C     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF C.I.=(4,2) MECI PECI
 benzene, PECI
 x
  C     1.39700000 +1   0.00000000 +1   0.00000000 +1                        -0.1292
  C     0.69850000 +1   1.20983700 +1   0.00000000 +1                        -0.1292
  C    -0.69850000 +1   1.20983700 +1   0.00000000 +1                        -0.1292
  C    -1.39700000 +1   0.00000000 +1   0.00000000 +1                        -0.1292
  C    -0.69850000 +1  -1.20983700 +1   0.00000000 +1                        -0.1292
  C     0.69850000 +1  -1.20983700 +1   0.00000000 +1                        -0.1292
  H     2.48100000 +1   0.00000000 +1   0.00000000 +1                         0.1292
  H     1.24050000 +1   2.14860900 +1   0.00000000 +1                         0.1292
  H    -1.24050000 +1   2.14860900 +1   0.00000000 +1                         0.1292
  H    -2.48100000 +1   0.00000000 +1   0.00000000 +1                         0.1292
  H    -1.24050000 +1  -2.14860900 +1   0.00000000 +1                         0.1292
  H     1.24050000 +1  -2.14860900 +1   0.00000000 +1                         0.1292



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

           Empirical Formula: C6 H6  =    12 atoms

AM1 1SCF C.I.=(4,2) MECI CISD
 benzene, CISD
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =          8.85320 KCAL/MOL =      37.04178 KJ/MOL
          TOTAL ENERGY            =       -850.90855 EV  STATE:   1 SINGLET A1g
          ELECTRONIC ENERGY       =      -3257.21306 EV
          CORE-CORE REPULSION     =       2406.30450 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D6h
          NO. OF FILLED LEVELS    =         15
          CONFIGURATION INTERACTION WAS USED
          IONIZATION POTENTIAL    =          9.659323 EV
          HOMO LUMO ENERGIES (EV) =         -9.659  0.531
          MOLECULAR WEIGHT        =         78.113
          COSMO AREA              =        118.57 SQUARE ANGSTROMS
          COSMO VOLUME            =        106.95 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H    10    H     7     4.96200
            H     8    H    11     4.29722
            C     1    C     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF C.I.=(4,2) MECI CISD
 benzene, CISD
 x
  C     1.39700000 +1   0.00000000 +1   0.00000000 +1                        -0.1292
  C     0.69850000 +1   1.20983700 +1   0.00000000 +1                        -0.1292
  C    -0.69850000 +1   1.20983700 +1   0.00000000 +1                        -0.1292
  C    -1.39700000 +1   0.00000000 +1   0.00000000 +1                        -0.1292
  C    -0.69850000 +1  -1.20983700 +1   0.00000000 +1                        -0.1292
  C     0.69850000 +1  -1.20983700 +1   0.00000000 +1                        -0.1292
  H     2.48100000 +1   0.00000000 +1   0.00000000 +1                         0.1292
  H     1.24050000 +1   2.14860900 +1   0.00000000 +1                         0.1292
  H    -1.24050000 +1   2.14860900 +1   0.00000000 +1                         0.1292
  H    -2.48100000 +1   0.00000000 +1   0.00000000 +1                         0.1292
  H    -1.24050000 +1  -2.14860900 +1   0.00000000 +1                         0.1292
  H     1.24050000 +1  -2.14860900 +1   0.00000000 +1                         0.1292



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

           Empirical Formula: C6 H6  =    12 atoms

AM1 1SCF C.I.=(4,2) MECI CISDT
 benzene, CISDT
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =          8.85320 KCAL/MOL =      37.04178 KJ/MOL
          TOTAL ENERGY            =       -850.90855 EV  STATE:   1 SINGLET A1g
          ELECTRONIC ENERGY       =      -3257.21306 EV
          CORE-CORE REPULSION     =       2406.30450 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D6h
          NO. OF FILLED LEVELS    =         15
          CONFIGURATION INTERACTION WAS USED
          IONIZATION POTENTIAL    =          9.659323 EV
          HOMO LUMO ENERGIES (EV) =         -9.659  0.531
          MOLECULAR WEIGHT        =         78.113
          COSMO AREA              =        118.57 SQUARE ANGSTROMS
          COSMO VOLUME            =        106.95 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H    10    H     7     4.96200
            H     8    H    11     4.29722
            C     1    C     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF C.I.=(4,2) MECI CISDT
 benzene, CISDT
 x
  C     1.39700000 +1   0.00000000 +1   0.00000000 +1                        -0.1292
  C     0.69850000 +1   1.20983700 +1   0.00000000 +1                        -0.1292
  C    -0.69850000 +1   1.20983700 +1   0.00000000 +1                        -0.1292
  C    -1.39700000 +1   0.00000000 +1   0.00000000 +1                        -0.1292
  C    -0.69850000 +1  -1.20983700 +1   0.00000000 +1                        -0.1292
  C     0.69850000 +1  -1.20983700 +1   0.00000000 +1                        -0.1292
  H     2.48100000 +1   0.00000000 +1   0.00000000 +1                         0.1292
  H     1.24050000 +1   2.14860900 +1   0.00000000 +1                         0.1292
  H    -1.24050000 +1   2.14860900 +1   0.00000000 +1                         0.1292
  H    -2.48100000 +1   0.00000000 +1   0.00000000 +1                         0.1292
  H    -1.24050000 +1  -2.14860900 +1   0.00000000 +1                         0.1292
  H     1.24050000 +1  -2.14860900 +1   0.00000000 +1                         0.1292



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

           Empirical Formula: C6 H6  =    12 atoms

AM1 1SCF C.I.=(8,3) GEO-OK MECI
 benzene, full C.I. (8,3) cut by energy
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =          7.19805 KCAL/MOL =      30.11664 KJ/MOL
          TOTAL ENERGY            =       -850.98033 EV  STATE:   1 SINGLET ????
          ELECTRONIC ENERGY       =      -3257.28483 EV
          CORE-CORE REPULSION     =       2406.30450 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D6h
          NO. OF FILLED LEVELS    =         15
          CONFIGURATION INTERACTION WAS USED
          IONIZATION POTENTIAL    =          9.659323 EV
          HOMO LUMO ENERGIES (EV) =         -9.659  0.531
          MOLECULAR WEIGHT        =         78.113
          COSMO AREA              =        118.57 SQUARE ANGSTROMS
          COSMO VOLUME            =        106.95 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H    10    H     7     4.96200
            H     8    H    11     4.29722
            C     1    C     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF C.I.=(8,3) GEO-OK MECI
 benzene, full C.I. (8,3) cut by energy
 x
  C     1.39700000 +1   0.00000000 +1   0.00000000 +1                        -0.1291
  C     0.69850000 +1   1.20983700 +1   0.00000000 +1                        -0.1292
  C    -0.69850000 +1   1.20983700 +1   0.00000000 +1                        -0.1292
  C    -1.39700000 +1   0.00000000 +1   0.00000000 +1                        -0.1291
  C    -0.69850000 +1  -1.20983700 +1   0.00000000 +1                        -0.1292
  C     0.69850000 +1  -1.20983700 +1   0.00000000 +1                        -0.1292
  H     2.48100000 +1   0.00000000 +1   0.00000000 +1                         0.1291
  H     1.24050000 +1   2.14860900 +1   0.00000000 +1                         0.1292
  H    -1.24050000 +1   2.14860900 +1   0.00000000 +1                         0.1292
  H    -2.48100000 +1   0.00000000 +1   0.00000000 +1                         0.1291
  H    -1.24050000 +1  -2.14860900 +1   0.00000000 +1                         0.1292
  H     1.24050000 +1  -2.14860900 +1   0.00000000 +1                         0.1292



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
