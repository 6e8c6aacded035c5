

                     SUMMARY OF PM3 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: N2  =     2 atoms

PM3 1SCF
 nitrogen, PM3 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         17.54837 KCAL/MOL =      73.42239 KJ/MOL
          TOTAL ENERGY            =       -324.26688 EV
          ELECTRONIC ENERGY       =       -564.87766 EV
          CORE-CORE REPULSION     =        240.61078 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          NO. OF FILLED LEVELS    =          5
          IONIZATION POTENTIAL    =         13.804109 EV
          HOMO LUMO ENERGIES (EV) =        -13.804  0.553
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
PM3 1SCF
 nitrogen, PM3 single point
 at the fixed geometry of molecules.txt
  N     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0000
  N     0.00000000 +1   0.00000000 +1   1.09800000 +1                         0.0000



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
