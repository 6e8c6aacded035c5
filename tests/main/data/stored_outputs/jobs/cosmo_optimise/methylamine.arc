

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H5 N  =     7 atoms

AM1 EPS=78.4
 methylamine in water



    GEOMETRY OPTIMISED USING EIGENVECTOR FOLLOWING (EF).
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -11.03882 KCAL/MOL =     -46.18643 KJ/MOL
          TOTAL ENERGY            =       -404.29180 EV
          ELECTRONIC ENERGY       =       -386.16163 EV
          CORE-CORE REPULSION     =        -18.13017 EV
          DIELECTRIC ENERGY       =         -0.17004 EV
          GRADIENT NORM           =          0.37960
          DIPOLE                  =          1.71663 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =          9.994319 EV
          HOMO LUMO ENERGIES (EV) =         -9.994  3.918
          MOLECULAR WEIGHT        =         31.057
          COSMO AREA              =         70.74 SQUARE ANGSTROMS
          COSMO VOLUME            =         51.82 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     6    H     5     2.93947
            H     7    H     4     2.79206
            N     2    H     3     1.73670
          SCF CALCULATIONS        =         20
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 EPS=78.4
 methylamine in water

  C     0.01864714 +1   0.01637639 +1   0.00002992 +1                        -0.1427
  N     1.45478947 +1   0.00337430 +1   0.00009017 +1                        -0.3866
  H    -0.42957174 +1   1.04797304 +1   0.00022954 +1                         0.0501
  H    -0.35379527 +1  -0.52232167 +1   0.91136684 +1                         0.0823
  H    -0.35359184 +1  -0.52178312 +1  -0.91168382 +1                         0.0820
  H     1.80967621 +1   0.47397392 +1   0.81146240 +1                         0.1577
  H     1.80961452 +1   0.47304617 +1  -0.81181437 +1                         0.1571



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
