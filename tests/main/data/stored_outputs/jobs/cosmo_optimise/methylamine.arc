

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H5 N  =     7 atoms

AM1 EPS=78.4
 methylamine in water



    GEOMETRY OPTIMISED USING EIGENVECTOR FOLLOWING (EF).
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -11.03990 KCAL/MOL =     -46.19095 KJ/MOL
          TOTAL ENERGY            =       -404.29185 EV
          ELECTRONIC ENERGY       =       -386.32592 EV
          CORE-CORE REPULSION     =        -17.96592 EV
          DIELECTRIC ENERGY       =         -0.17068 EV
          GRADIENT NORM           =          0.42495
          DIPOLE                  =          1.72294 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         10.003580 EV
          HOMO LUMO ENERGIES (EV) =        -10.004  3.919
          MOLECULAR WEIGHT        =         31.057
          COSMO AREA              =         70.77 SQUARE ANGSTROMS
          COSMO VOLUME            =         51.85 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     6    H     5     2.94054
            H     7    H     4     2.79045
            N     2    H     3     1.73827
          SCF CALCULATIONS        =         19
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 EPS=78.4
 methylamine in water

  C     0.01877787 +1   0.01632915 +1  -0.00022425 +1                        -0.1434
  N     1.45525741 +1   0.00250353 +1   0.00130055 +1                        -0.3853
  H    -0.42934388 +1   1.04803731 +1   0.00241683 +1                         0.0503
  H    -0.35366150 +1  -0.52495283 +1   0.90964933 +1                         0.0822
  H    -0.35482980 +1  -0.51870045 +1  -0.91281022 +1                         0.0822
  H     1.80911316 +1   0.48001473 +1   0.80960576 +1                         0.1575
  H     1.80885814 +1   0.46989881 +1  -0.81293587 +1                         0.1566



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
