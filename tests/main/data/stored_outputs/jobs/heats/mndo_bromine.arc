

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: Br2  =     2 atoms

MNDO 1SCF
 bromine, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =          1.71525 KCAL/MOL =       7.17661 KJ/MOL
          TOTAL ENERGY            =       -695.60722 EV
          ELECTRONIC ENERGY       =       -982.97567 EV
          CORE-CORE REPULSION     =        287.36845 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         11.810986 EV
          HOMO LUMO ENERGIES (EV) =        -11.811 -2.783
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
MNDO 1SCF
 bromine, MNDO single point
 at the fixed geometry of molecules.txt
 Br     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0000
 Br     0.00000000 +1   0.00000000 +1   2.28100000 +1                         0.0000



                 Parameters used

      Parameter Type  Element    Parameter
            USS           BR      -99.986441
            UPP           BR      -75.671307
            BETAS         BR       -8.917107
            BETAP         BR       -9.943740
            ZS            BR        3.854302
            ZP            BR        2.199209
            ALP           BR        2.445705
            GSS           BR       15.036440
            GSP           BR       13.034682
            GPP           BR       11.276325
            GP2           BR        9.854425
            HSP           BR        2.455868
            ALPB_BR       BR        0.000000
            XFAC_BR       BR        0.000000
