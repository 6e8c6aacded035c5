

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H3 N  =     4 atoms

AM1 1SCF
 ammonia, AM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -6.86210 KCAL/MOL =     -28.71103 KJ/MOL
          TOTAL ENERGY            =       -248.57282 EV
          ELECTRONIC ENERGY       =       -433.18275 EV
          CORE-CORE REPULSION     =        184.60993 EV
          DIPOLE                  =          1.93280 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         10.638347 EV
          HOMO LUMO ENERGIES (EV) =        -10.638  4.193
          MOLECULAR WEIGHT        =         17.031
          COSMO AREA              =         47.75 SQUARE ANGSTROMS
          COSMO VOLUME            =         30.01 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.62385
            H     4    H     3     1.40209
            H     3    N     1     0.38443
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF
 ammonia, AM1 single point
 at the fixed geometry of molecules.txt
  N     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.3596
  H     0.00000000 +1   0.00000000 +1   1.01200000 +1                         0.1207
  H    -0.96931600 +1   0.00000000 +1  -0.29080900 +1                         0.1195
  H     0.37874200 +1   0.89226000 +1  -0.29080900 +1                         0.1195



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
            ALPB_N        N         0.000000
            XFAC_N        N         0.000000
