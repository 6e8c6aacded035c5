

                     SUMMARY OF RM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: Br2  =     2 atoms

RM1 1SCF
 bromine, RM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -2.79328 KCAL/MOL =     -11.68709 KJ/MOL
          TOTAL ENERGY            =       -716.67310 EV
          ELECTRONIC ENERGY       =      -1008.99816 EV
          CORE-CORE REPULSION     =        292.32507 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         10.589730 EV
          HOMO LUMO ENERGIES (EV) =        -10.590 -2.851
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
RM1 1SCF
 bromine, RM1 single point
 at the fixed geometry of molecules.txt
 Br     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0000
 Br     0.00000000 +1   0.00000000 +1   2.28100000 +1                         0.0000



                 Parameters used

      Parameter Type  Element    Parameter
            USS           BR     -113.483982
            UPP           BR      -76.187200
            BETAS         BR       -1.341398
            BETAP         BR       -8.202260
            ZS            BR        5.731572
            ZP            BR        2.031476
            ALP           BR        2.867105
            GSS           BR       17.115631
            GSP           BR       15.624192
            GPP           BR       10.735463
            GP2           BR        8.860562
            HSP           BR        2.235128
            FN11          BR        0.986899
            FN21          BR        4.284842
            FN31          BR        2.000197
            FN12          BR       -0.927312
            FN22          BR        4.540059
            FN32          BR        2.016177
            ALPB_BR       BR        0.000000
            XFAC_BR       BR        0.000000
