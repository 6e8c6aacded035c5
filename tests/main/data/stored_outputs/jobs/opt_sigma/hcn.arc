

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H N  =     3 atoms

AM1 SIGMA GNORM=0.01
 HCN to HNC, AM1 transition state by SIGMA
 from a bent start


    GEOMETRY OPTIMIZED USING POWSQ. GRADIENT NORM MINIMIZED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        118.43929 KCAL/MOL =     495.54999 KJ/MOL
          TOTAL ENERGY            =       -344.05395 EV
          ELECTRONIC ENERGY       =       -608.71805 EV
          CORE-CORE REPULSION     =        264.66410 EV
          GRADIENT NORM           =          0.00604
          DIPOLE                  =          2.18083 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          5
          IONIZATION POTENTIAL    =         11.606692 EV
          HOMO LUMO ENERGIES (EV) =        -11.607  0.153
          MOLECULAR WEIGHT        =         27.026
          COSMO AREA              =         62.49 SQUARE ANGSTROMS
          COSMO VOLUME            =         44.99 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    N     2     1.39926
            C     1    H     3     1.04279
            C     1    N     2     0.00000
          SCF CALCULATIONS        =         15
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 SIGMA GNORM=0.01
 HCN to HNC, AM1 transition state by SIGMA
 from a bent start
  C     0.00000000 +0    0.0000000 +0    0.0000000 +0                        -0.0911
  N     1.21649712 +1    0.0000000 +0    0.0000000 +0                        -0.2058
  H     1.29794202 +1   67.5371942 +1    0.0000000 +0     1     2     0       0.2969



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
