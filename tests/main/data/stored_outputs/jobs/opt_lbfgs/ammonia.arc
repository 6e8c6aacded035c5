

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H3 N  =     4 atoms

AM1 LBFGS GNORM=0.01
 Ammonia, AM1 minimum by the limited-memory optimiser
 from a distorted start


    HERBERTS TEST WAS SATISFIED IN BFGS
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -7.29344 KCAL/MOL =     -30.51576 KJ/MOL
          TOTAL ENERGY            =       -248.59152 EV
          ELECTRONIC ENERGY       =       -434.70972 EV
          CORE-CORE REPULSION     =        186.11820 EV
          GRADIENT NORM           =          0.00618
          DIPOLE                  =          1.84664 DEBYE    POINT GROUP:       C3v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         10.418256 EV
          HOMO LUMO ENERGIES (EV) =        -10.418  4.223
          MOLECULAR WEIGHT        =         17.031
          COSMO AREA              =         47.34 SQUARE ANGSTROMS
          COSMO VOLUME            =         29.71 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.62568
            H     4    H     2     1.40772
            H     4    N     1     0.33888
          SCF CALCULATIONS        =         18
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 LBFGS GNORM=0.01
 Ammonia, AM1 minimum by the limited-memory optimiser
 from a distorted start
  N     0.00000000 +0    0.0000000 +0    0.0000000 +0                        -0.3957
  H     0.99785529 +1    0.0000000 +0    0.0000000 +0                         0.1319
  H     0.99784817 +1  109.0938159 +1    0.0000000 +0     1     2     0       0.1319
  H     0.99781769 +1  109.0830992 +1  119.0670084 +1     1     2     3       0.1319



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
