

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H2 O  =     4 atoms

AM1 1SCF C.I.=2 MECI SCFCRT=1.D-10
 formaldehyde
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -30.87918 KCAL/MOL =    -129.19850 KJ/MOL
          TOTAL ENERGY            =       -475.55916 EV  STATE:   1 SINGLET A1
          ELECTRONIC ENERGY       =       -867.76528 EV
          CORE-CORE REPULSION     =        392.20612 EV
          DIPOLE                  =          2.29276 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          6
          CONFIGURATION INTERACTION WAS USED
          IONIZATION POTENTIAL    =         10.813184 EV
          HOMO LUMO ENERGIES (EV) =        -10.813  0.834
          MOLECULAR WEIGHT        =         30.026
          COSMO AREA              =         60.80 SQUARE ANGSTROMS
          COSMO VOLUME            =         42.69 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    O     2     2.00412
            H     4    O     2     1.66038
            C     1    O     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF C.I.=2 MECI SCFCRT=1.D-10
 formaldehyde
 x
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.1410
  O     1.22000000 +1   0.00000000 +1   0.00000000 +1                        -0.2788
  H    -0.55000000 +1   0.94000000 +1   0.00000000 +1                         0.0689
  H    -0.55000000 +1  -0.94000000 +1   0.00000000 +1                         0.0689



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


                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H2 O  =     4 atoms

AM1 1SCF C.I.=2 MECI SCFCRT=1.D-10
 formaldehyde, turned and moved
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -30.87918 KCAL/MOL =    -129.19848 KJ/MOL
          TOTAL ENERGY            =       -475.55916 EV  STATE:   1 SINGLET A1
          ELECTRONIC ENERGY       =       -867.76530 EV
          CORE-CORE REPULSION     =        392.20615 EV
          DIPOLE                  =          2.29276 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          6
          CONFIGURATION INTERACTION WAS USED
          IONIZATION POTENTIAL    =         10.813184 EV
          HOMO LUMO ENERGIES (EV) =        -10.813  0.834
          MOLECULAR WEIGHT        =         30.026
          COSMO AREA              =         60.80 SQUARE ANGSTROMS
          COSMO VOLUME            =         42.69 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    O     2     2.00412
            O     2    H     4     1.66038
            C     1    O     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF C.I.=2 MECI SCFCRT=1.D-10
 formaldehyde, turned and moved
 x
  C     1.00000000 +1   2.00000000 +1   3.00000000 +1                         0.1410
  O     2.02873800 +1   2.54939700 +1   2.64186500 +1                        -0.2788
  H     0.26028400 +1   2.54495600 +1   3.58476000 +1                         0.0689
  H     0.81216500 +1   0.95968700 +1   2.73814900 +1                         0.0689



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


                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H2 O  =     4 atoms

AM1 1SCF C.I.=2 MECI ROOT=1A2 SINGLET
 formaldehyde, root chosen by its label
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         35.88718 KCAL/MOL =     150.15195 KJ/MOL
          TOTAL ENERGY            =       -472.66389 EV  STATE:   1 SINGLET A2
          ELECTRONIC ENERGY       =       -864.87001 EV
          CORE-CORE REPULSION     =        392.20612 EV
          DIPOLE                  =          1.61970 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          6
          CONFIGURATION INTERACTION WAS USED
          IONIZATION POTENTIAL    =         10.813203 EV
          HOMO LUMO ENERGIES (EV) =        -10.813  0.834
          MOLECULAR WEIGHT        =         30.026
          COSMO AREA              =         60.80 SQUARE ANGSTROMS
          COSMO VOLUME            =         42.69 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    O     2     2.00412
            H     4    O     2     1.66038
            C     1    O     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF C.I.=2 MECI ROOT=1A2 SINGLET
 formaldehyde, root chosen by its label
 x
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.4212
  O     1.22000000 +1   0.00000000 +1   0.00000000 +1                        -0.0249
  H    -0.55000000 +1   0.94000000 +1   0.00000000 +1                         0.2231
  H    -0.55000000 +1  -0.94000000 +1   0.00000000 +1                         0.2231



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


                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 O  =     3 atoms

AM1 1SCF C.I.=2 MECI SCFCRT=1.D-10
 water
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -59.61760 KCAL/MOL =    -249.44003 KJ/MOL
          TOTAL ENERGY            =       -348.57908 EV  STATE:   1 SINGLET A1
          ELECTRONIC ENERGY       =       -493.66768 EV
          CORE-CORE REPULSION     =        145.08860 EV
          DIPOLE                  =          1.84960 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          CONFIGURATION INTERACTION WAS USED
          IONIZATION POTENTIAL    =         12.464157 EV
          HOMO LUMO ENERGIES (EV) =        -12.464  4.421
          MOLECULAR WEIGHT        =         18.015
          COSMO AREA              =         42.49 SQUARE ANGSTROMS
          COSMO VOLUME            =         25.21 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.51390
            O     1    H     2     0.58588
            O     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF C.I.=2 MECI SCFCRT=1.D-10
 water
 x
  O     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.3838
  H     0.95720000 +1   0.00000000 +1   0.00000000 +1                         0.1919
  H    -0.23998700 +1   0.92662700 +1   0.00000000 +1                         0.1919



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

           Empirical Formula: O2  =     2 atoms

AM1 1SCF RHF OPEN(2,2) MECI
 oxygen, open-shell RHF
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -7.62163 KCAL/MOL =     -31.88889 KJ/MOL
          TOTAL ENERGY            =       -637.69499 EV  STATE:   1 TRIPLET Sig-
          ELECTRONIC ENERGY       =       -991.91764 EV
          CORE-CORE REPULSION     =        354.22265 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          NO. OF FILLED LEVELS    =          5
          AND NO. OF OPEN LEVELS  =          2
          CONFIGURATION INTERACTION WAS USED
          IONIZATION POTENTIAL    =          6.621901 EV
          MOLECULAR WEIGHT        =         31.998
          COSMO AREA              =         50.14 SQUARE ANGSTROMS
          COSMO VOLUME            =         32.17 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            O     2    O     1     1.21000
            O     2    O     1     0.00000
            O     1    O     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF RHF OPEN(2,2) MECI
 oxygen, open-shell RHF
 x
  O     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0000
  O     1.21000000 +1   0.00000000 +1   0.00000000 +1                         0.0000



                 Parameters used

      Parameter Type  Element    Parameter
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
            ALPB_O        O         0.000000
            XFAC_O        O         0.000000


                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C6 H6  =    12 atoms

AM1 1SCF C.I.=4 MECI
 benzene, four-orbital C.I.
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
AM1 1SCF C.I.=4 MECI
 benzene, four-orbital C.I.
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
