

                     SUMMARY OF PM3 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: Br2  =     2 atoms

PM3 1SCF
 bromine, PM3 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =          8.78176 KCAL/MOL =      36.74289 KJ/MOL
          TOTAL ENERGY            =       -707.01809 EV
          ELECTRONIC ENERGY       =       -996.86325 EV
          CORE-CORE REPULSION     =        289.84516 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         11.219049 EV
          HOMO LUMO ENERGIES (EV) =        -11.219 -2.916
          MOLECULAR WEIGHT        =        159.808
          COSMO AREA              =         88.96 SQUARE ANGSTROMS
          COSMO VOLUME            =         73.29 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
           Br     2   Br     1     2.28100
           Br     2   Br     1     0.00000
           Br     1   Br     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM3 1SCF
 bromine, PM3 single point
 at the fixed geometry of molecules.txt
 Br     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.0000
 Br     0.00000000 +1   0.00000000 +1   2.28100000 +1                        -0.0000



                 Parameters used

      Parameter Type  Element    Parameter
            USS           BR     -116.619311
            UPP           BR      -74.227129
            BETAS         BR      -31.171342
            BETAP         BR       -6.814013
            ZS            BR        5.348457
            ZP            BR        2.127590
            ALP           BR        2.511842
            GSS           BR       15.943425
            GSP           BR       16.061680
            GPP           BR        8.282763
            GP2           BR        7.816849
            HSP           BR        0.578869
            FN11          BR        0.960458
            FN21          BR        5.976508
            FN31          BR        2.321654
            FN12          BR       -0.954916
            FN22          BR        5.944703
            FN32          BR        2.328142
            ALPB_BR       BR        0.000000
            XFAC_BR       BR        0.000000
