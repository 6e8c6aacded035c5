

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 O  =     3 atoms

AM1 GNORM=0.01 RESTART
 Water, resumed from the record
 ends at the uninterrupted minimum


    GEOMETRY OPTIMISED USING EIGENVECTOR FOLLOWING (EF).
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -59.25050 KCAL/MOL =    -247.90410 KJ/MOL
          TOTAL ENERGY            =       -348.56316 EV
          ELECTRONIC ENERGY       =       -493.27315 EV
          CORE-CORE REPULSION     =        144.70999 EV
          GRADIENT NORM           =          0.00189
          DIPOLE                  =          1.86058 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         12.464212 EV
          HOMO LUMO ENERGIES (EV) =        -12.464  4.418
          MOLECULAR WEIGHT        =         18.015
          COSMO AREA              =         42.61 SQUARE ANGSTROMS
          COSMO VOLUME            =         25.31 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.51020
            O     1    H     2     0.59489
            O     1    H     2     0.00000
          SCF CALCULATIONS        =         10
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 GNORM=0.01 RESTART
 Water, resumed from the record
 ends at the uninterrupted minimum
  O     0.00000000 +0    0.0000000 +0    0.0000000 +0                        -0.3827
  H     0.96128662 +1    0.0000000 +0    0.0000000 +0                         0.1914
  H     0.96127716 +1  103.5359796 +1    0.0000000 +0     1     2     0       0.1914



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

           Empirical Formula: C H4  =     5 atoms

AM1 GNORM=0.01
 still runs after the hostile one
 methane


    GEOMETRY OPTIMISED USING EIGENVECTOR FOLLOWING (EF).
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -8.78978 KCAL/MOL =     -36.77644 KJ/MOL
          TOTAL ENERGY            =       -183.23059 EV
          ELECTRONIC ENERGY       =       -383.51887 EV
          CORE-CORE REPULSION     =        200.28828 EV
          GRADIENT NORM           =          0.00529
          DIPOLE                  =          0.00009 DEBYE    POINT GROUP:       Td
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         13.307871 EV
          HOMO LUMO ENERGIES (EV) =        -13.308  4.660
          MOLECULAR WEIGHT        =         16.043
          COSMO AREA              =         54.43 SQUARE ANGSTROMS
          COSMO VOLUME            =         36.90 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.81538
            H     5    H     4     1.81518
            H     4    H     3     1.28355
          SCF CALCULATIONS        =         16
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 GNORM=0.01
 still runs after the hostile one
 methane
  C     0.00000000 +0    0.0000000 +0    0.0000000 +0                        -0.2659
  H     1.11163011 +1    0.0000000 +0    0.0000000 +0                         0.0665
  H     1.11161128 +1  109.4808311 +1    0.0000000 +0     1     2     0       0.0665
  H     1.11161433 +1  109.4592533 +1  119.9852164 +1     1     2     3       0.0664
  H     1.11160360 +1  109.4799104 +1 -120.0242251 +1     1     2     3       0.0665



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
