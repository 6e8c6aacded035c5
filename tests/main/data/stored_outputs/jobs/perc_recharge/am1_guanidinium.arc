

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H6 N3  =    10 atoms

AM1 1SCF VORLAN CHARGE=1
 guanidinium



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        158.11435 KCAL/MOL =     661.55046 KJ/MOL
          TOTAL ENERGY            =       -825.22818 EV
          ELECTRONIC ENERGY       =      -2607.89477 EV
          CORE-CORE REPULSION     =       1782.66658 EV
          DIPOLE                  =          0.01606 DEBYE
          NO. OF FILLED LEVELS    =         12
          CHARGE ON SYSTEM        =          1
          MOLECULAR WEIGHT        =         60.079

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H    10    H     8     4.06000
            H     5    H     7     3.51000
            C     1    N     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF VORLAN CHARGE=1
 guanidinium

  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.3976
  N     1.33000000 +1   0.00000000 +1   0.00000000 +1                        -0.3695
  N    -0.66500000 +1   1.15200000 +1   0.00000000 +1                        -0.3686
  N    -0.66500000 +1  -1.15200000 +1   0.00000000 +1                        -0.3686
  H     1.84000000 +1   0.87000000 +1   0.00000000 +1                         0.2851
  H     1.84000000 +1  -0.87000000 +1   0.00000000 +1                         0.2851
  H    -1.67000000 +1   1.15000000 +1   0.00000000 +1                         0.2834
  H    -0.17000000 +1   2.03000000 +1   0.00000000 +1                         0.2861
  H    -1.67000000 +1  -1.15000000 +1   0.00000000 +1                         0.2834
  H    -0.17000000 +1  -2.03000000 +1   0.00000000 +1                         0.2861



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
