

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H3 N  =     4 atoms

AM1 EPS=78.4 GNORM=1
 ammonia in water



    GEOMETRY OPTIMISED USING EIGENVECTOR FOLLOWING (EF).
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -11.76458 KCAL/MOL =     -49.22301 KJ/MOL
          TOTAL ENERGY            =       -248.78541 EV
          ELECTRONIC ENERGY       =       -196.14506 EV
          CORE-CORE REPULSION     =        -52.64035 EV
          DIELECTRIC ENERGY       =         -0.20605 EV
          GRADIENT NORM           =          0.67595
          DIPOLE                  =          1.97767 DEBYE    POINT GROUP:       C3v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         10.707716 EV
          HOMO LUMO ENERGIES (EV) =        -10.708  4.512
          MOLECULAR WEIGHT        =         17.031
          COSMO AREA              =         47.39 SQUARE ANGSTROMS
          COSMO VOLUME            =         29.75 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.61932
            H     4    H     2     1.40148
            H     4    N     1     0.35843
          SCF CALCULATIONS        =          9
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 EPS=78.4 GNORM=1
 ammonia in water

  N     0.00227492 +1   0.00001664 +1   0.02605084 +1                        -0.4351
  H     0.93569453 +1  -0.00003097 +1  -0.33527707 +1                         0.1452
  H    -0.46709496 +1   0.80888574 +1  -0.33090728 +1                         0.1451
  H    -0.46708023 +1  -0.80891679 +1  -0.33093050 +1                         0.1449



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
