

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: N2  =     2 atoms

AM1 1SCF
 nitrogen, AM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         11.28108 KCAL/MOL =      47.20004 KJ/MOL
          TOTAL ENERGY            =       -414.12659 EV
          ELECTRONIC ENERGY       =       -669.11393 EV
          CORE-CORE REPULSION     =        254.98734 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          NO. OF FILLED LEVELS    =          5
          IONIZATION POTENTIAL    =         14.296167 EV
          HOMO LUMO ENERGIES (EV) =        -14.296  1.070
          MOLECULAR WEIGHT        =         28.014
          COSMO AREA              =         54.70 SQUARE ANGSTROMS
          COSMO VOLUME            =         36.92 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            N     2    N     1     1.09800
            N     2    N     1     0.00000
            N     1    N     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF
 nitrogen, AM1 single point
 at the fixed geometry of molecules.txt
  N     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0000
  N     0.00000000 +1   0.00000000 +1   1.09800000 +1                         0.0000



                 Parameters used

      Parameter Type  Element    Parameter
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
            ALPB_N        N         0.000000
            XFAC_N        N         0.000000
