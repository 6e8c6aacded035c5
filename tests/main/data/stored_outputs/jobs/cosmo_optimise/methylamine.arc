

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H5 N  =     7 atoms

AM1 EPS=78.4
 methylamine in water



    GEOMETRY OPTIMISED USING EIGENVECTOR FOLLOWING (EF).
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -11.03974 KCAL/MOL =     -46.19026 KJ/MOL
          TOTAL ENERGY            =       -404.29184 EV
          ELECTRONIC ENERGY       =       -386.34773 EV
          CORE-CORE REPULSION     =        -17.94410 EV
          DIELECTRIC ENERGY       =         -0.17060 EV
          GRADIENT NORM           =          0.65045
          DIPOLE                  =          1.72251 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         10.004202 EV
          HOMO LUMO ENERGIES (EV) =        -10.004  3.921
          MOLECULAR WEIGHT        =         31.057
          COSMO AREA              =         70.73 SQUARE ANGSTROMS
          COSMO VOLUME            =         51.81 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     6    H     5     2.94035
            H     7    H     4     2.79022
            N     2    H     3     1.73841
          SCF CALCULATIONS        =         18
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 EPS=78.4
 methylamine in water

  C     0.01884965 +1   0.01679499 +1  -0.00023455 +1                        -0.1434
  N     1.45516892 +1   0.00240221 +1   0.00123916 +1                        -0.3852
  H    -0.43056020 +1   1.04765346 +1   0.00234358 +1                         0.0505
  H    -0.35311598 +1  -0.52495808 +1   0.90959501 +1                         0.0820
  H    -0.35458977 +1  -0.51889946 +1  -0.91264754 +1                         0.0821
  H     1.80922333 +1   0.47959416 +1   0.80972854 +1                         0.1574
  H     1.80926085 +1   0.46967707 +1  -0.81282936 +1                         0.1566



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
            ALPB_H        N         0.000000
            XFAC_H        N         0.000000
            ALPB_C        N         0.000000
            XFAC_C        N         0.000000
            ALPB_N        N         0.000000
            XFAC_N        N         0.000000
