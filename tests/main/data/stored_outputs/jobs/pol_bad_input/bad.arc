

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 O  =     3 atoms

AM1 1SCF LET POLAR(IWFLB=5)
 IWFLB outside 0 to 3
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -59.21791 KCAL/MOL =    -247.76773 KJ/MOL
          TOTAL ENERGY            =       -348.56175 EV
          ELECTRONIC ENERGY       =       -493.65304 EV
          CORE-CORE REPULSION     =        145.09129 EV
          DIPOLE                  =          1.85404 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         12.464241 EV
          HOMO LUMO ENERGIES (EV) =        -12.464  4.421
          MOLECULAR WEIGHT        =         18.015
          COSMO AREA              =         42.49 SQUARE ANGSTROMS
          COSMO VOLUME            =         25.21 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.51382
            O     1    H     2     0.58590
            O     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF LET POLAR(IWFLB=5)
 IWFLB outside 0 to 3
 x
  O     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.3851
  H     0.95720000 +1   0.00000000 +1   0.00000000 +1                         0.1926
  H    -0.23990000 +1   0.92660000 +1   0.00000000 +1                         0.1926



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

           Empirical Formula: H2 O  =     3 atoms

AM1 1SCF LET POLAR(E=(0.0,0.1,0.2,0.3,0.4,0.5,0.6,0.7,0.8,0.9,1.0),BETA=0,GAMMA=0)
 eleven photon energies
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -59.21791 KCAL/MOL =    -247.76773 KJ/MOL
          TOTAL ENERGY            =       -348.56175 EV
          ELECTRONIC ENERGY       =       -493.65304 EV
          CORE-CORE REPULSION     =        145.09129 EV
          DIPOLE                  =          1.85404 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         12.464241 EV
          HOMO LUMO ENERGIES (EV) =        -12.464  4.421
          MOLECULAR WEIGHT        =         18.015
          COSMO AREA              =         42.49 SQUARE ANGSTROMS
          COSMO VOLUME            =         25.21 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.51382
            O     1    H     2     0.58590
            O     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF LET POLAR(E=(0.0,0.1,0.2,0.3,0.4,0.5,0.6,0.7,0.8,0.9,1.0),BETA=0,GAMMA=0)
 eleven photon energies
 x
  O     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.3851
  H     0.95720000 +1   0.00000000 +1   0.00000000 +1                         0.1926
  H    -0.23990000 +1   0.92660000 +1   0.00000000 +1                         0.1926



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

           Empirical Formula: C H3  =     4 atoms

AM1 1SCF RHF POLAR
 methyl radical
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
AM1 1SCF RHF POLAR
 methyl radical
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

           Empirical Formula: H2 O  =     3 atoms

AM1 1SCF LET POLAR(E=(16.88529),BETA=0,GAMMA=0)
 photon energy at the HOMO-LUMO gap
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -59.21791 KCAL/MOL =    -247.76773 KJ/MOL
          TOTAL ENERGY            =       -348.56175 EV
          ELECTRONIC ENERGY       =       -493.65304 EV
          CORE-CORE REPULSION     =        145.09129 EV
          DIPOLE                  =          1.85404 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         12.464241 EV
          HOMO LUMO ENERGIES (EV) =        -12.464  4.421
          MOLECULAR WEIGHT        =         18.015
          COSMO AREA              =         42.49 SQUARE ANGSTROMS
          COSMO VOLUME            =         25.21 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.51382
            O     1    H     2     0.58590
            O     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF LET POLAR(E=(16.88529),BETA=0,GAMMA=0)
 photon energy at the HOMO-LUMO gap
 x
  O     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.3851
  H     0.95720000 +1   0.00000000 +1   0.00000000 +1                         0.1926
  H    -0.23990000 +1   0.92660000 +1   0.00000000 +1                         0.1926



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

           Empirical Formula: H2 O  =     3 atoms

AM1 1SCF LET POLAR(E=(0.1),BETA=0,GAMMA=0)
 still running after all that
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -59.21791 KCAL/MOL =    -247.76773 KJ/MOL
          TOTAL ENERGY            =       -348.56175 EV
          ELECTRONIC ENERGY       =       -493.65304 EV
          CORE-CORE REPULSION     =        145.09129 EV
          DIPOLE                  =          1.85404 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         12.464241 EV
          HOMO LUMO ENERGIES (EV) =        -12.464  4.421
          MOLECULAR WEIGHT        =         18.015
          COSMO AREA              =         42.49 SQUARE ANGSTROMS
          COSMO VOLUME            =         25.21 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.51382
            O     1    H     2     0.58590
            O     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF LET POLAR(E=(0.1),BETA=0,GAMMA=0)
 still running after all that
 x
  O     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.3851
  H     0.95720000 +1   0.00000000 +1   0.00000000 +1                         0.1926
  H    -0.23990000 +1   0.92660000 +1   0.00000000 +1                         0.1926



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
