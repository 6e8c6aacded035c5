

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H3 N  =     4 atoms

AM1 SADDLE
 Ammonia, umbrella up and umbrella down



    GRADIENTS WERE INITIALLY ACCEPTABLY SMALL
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -3.05411 KCAL/MOL =     -12.77840 KJ/MOL
          TOTAL ENERGY            =       -248.40769 EV
          ELECTRONIC ENERGY       =       -436.20929 EV
          CORE-CORE REPULSION     =        187.80161 EV
          GRADIENT NORM           =          1.07221
          DIPOLE                  =          0.04236 DEBYE    POINT GROUP:       D3h
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =          9.566796 EV
          HOMO LUMO ENERGIES (EV) =         -9.567  4.160
          MOLECULAR WEIGHT        =         17.031
          COSMO AREA              =         47.03 SQUARE ANGSTROMS
          COSMO VOLUME            =         29.42 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     4    H     3     1.69206
            H     2    H     3     1.46394
            H     3    N     1     0.00577
          SCF CALCULATIONS        =       1471
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 SADDLE
 Ammonia, umbrella up and umbrella down

  N    -0.00227916 +1  -0.00863348 +1  -0.00456575 +1                        -0.5884
  H     0.97398637 +1  -0.00631251 +1   0.00636736 +1                         0.1959
  H    -0.49103654 +1   0.83537269 +1  -0.05345717 +1                         0.1962
  H    -0.48842819 +1  -0.85525894 +1   0.01610212 +1                         0.1963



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


                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H3 N  =     4 atoms

AM1 SADDLE
 Ammonia, umbrella up and umbrella down



    GRADIENTS WERE INITIALLY ACCEPTABLY SMALL
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -3.05166 KCAL/MOL =     -12.76814 KJ/MOL
          TOTAL ENERGY            =       -248.40758 EV
          ELECTRONIC ENERGY       =       -436.20887 EV
          CORE-CORE REPULSION     =        187.80129 EV
          GRADIENT NORM           =          0.53542
          DIPOLE                  =          0.00095 DEBYE    POINT GROUP:       D3h
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =          9.566545 EV
          HOMO LUMO ENERGIES (EV) =         -9.567  4.160
          MOLECULAR WEIGHT        =         17.031
          COSMO AREA              =         47.10 SQUARE ANGSTROMS
          COSMO VOLUME            =         29.47 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     4    H     3     1.69214
            H     2    H     3     1.46393
            N     1    H     2     0.00001
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 SADDLE
 Ammonia, umbrella up and umbrella down

  N    -0.00234747 +1  -0.00880084 +1  -0.00880431 +1                        -0.5884
  H     0.97383884 +1  -0.00619114 +1   0.00822402 +1                         0.1959
  H    -0.49116311 +1   0.83550084 +1  -0.05209892 +1                         0.1962
  H    -0.48855866 +1  -0.85520049 +1   0.01750597 +1                         0.1963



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
