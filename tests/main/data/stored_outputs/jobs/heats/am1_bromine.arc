

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: Br2  =     2 atoms

AM1 1SCF
 bromine, AM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -2.96193 KCAL/MOL =     -12.39273 KJ/MOL
          TOTAL ENERGY            =       -707.07597 EV
          ELECTRONIC ENERGY       =       -995.23507 EV
          CORE-CORE REPULSION     =        288.15909 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         11.039859 EV
          HOMO LUMO ENERGIES (EV) =        -11.040 -1.932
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
AM1 1SCF
 bromine, AM1 single point
 at the fixed geometry of molecules.txt
 Br     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0000
 Br     0.00000000 +1   0.00000000 +1   2.28100000 +1                         0.0000



                 Parameters used

      Parameter Type  Element    Parameter
            USS           BR     -104.656063
            UPP           BR      -74.930052
            BETAS         BR      -19.399880
            BETAP         BR       -8.957195
            ZS            BR        3.064133
            ZP            BR        2.038333
            ALP           BR        2.576546
            GSS           BR       15.036440
            GSP           BR       13.034682
            GPP           BR       11.276325
            GP2           BR        9.854425
            HSP           BR        2.455868
            FN11          BR        0.066685
            FN21          BR        4.000000
            FN31          BR        1.500000
            FN12          BR        0.025568
            FN22          BR        4.000000
            FN32          BR        2.300000
            ALPB_BR       BR        0.000000
            XFAC_BR       BR        0.000000
