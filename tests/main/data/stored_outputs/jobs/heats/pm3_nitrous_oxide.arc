

                     SUMMARY OF PM3 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: N2 O  =     3 atoms

PM3 1SCF
 nitrous_oxide, PM3 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         25.55954 KCAL/MOL =     106.94113 KJ/MOL
          TOTAL ENERGY            =       -615.84441 EV
          ELECTRONIC ENERGY       =      -1310.29549 EV
          CORE-CORE REPULSION     =        694.45108 EV
          DIPOLE                  =          0.42519 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          8
          IONIZATION POTENTIAL    =         12.133109 EV
          HOMO LUMO ENERGIES (EV) =        -12.133  0.475
          MOLECULAR WEIGHT        =         44.013
          COSMO AREA              =         65.80 SQUARE ANGSTROMS
          COSMO VOLUME            =         46.47 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            O     3    N     1     2.31200
            O     3    N     1     0.00000
            N     1    N     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM3 1SCF
 nitrous_oxide, PM3 single point
 at the fixed geometry of molecules.txt
  N     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.4673
  N     0.00000000 +1   0.00000000 +1   1.12800000 +1                         0.9629
  O     0.00000000 +1   0.00000000 +1   2.31200000 +1                        -0.4956



                 Parameters used

      Parameter Type  Element    Parameter
            USS           N       -49.335672
            UPP           N       -47.509736
            BETAS         N       -14.062521
            BETAP         N       -20.043848
            ZS            N         2.028094
            ZP            N         2.313728
            ALP           N         2.830545
            GSS           N        11.904787
            GSP           N         7.348565
            GPP           N        11.754672
            GP2           N        10.807277
            HSP           N         1.136713
            FN11          N         1.501674
            FN21          N         5.901148
            FN31          N         1.710740
            FN12          N        -1.505772
            FN22          N         6.004658
            FN32          N         1.716149
            ALPB_N        N         0.000000
            XFAC_N        N         0.000000
            USS           O       -86.993002
            UPP           O       -71.879580
            BETAS         O       -45.202651
            BETAP         O       -24.752515
            ZS            O         3.796544
            ZP            O         2.389402
            ALP           O         3.217102
            GSS           O        15.755760
            GSP           O        10.621160
            GPP           O        13.654016
            GP2           O        12.406095
            HSP           O         0.593883
            FN11          O        -1.131128
            FN21          O         6.002477
            FN31          O         1.607311
            FN12          O         1.137891
            FN22          O         5.950512
            FN32          O         1.598395
            ALPB_N        O         0.000000
            XFAC_N        O         0.000000
            ALPB_O        O         0.000000
            XFAC_O        O         0.000000
