

                     SUMMARY OF RM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: F2  =     2 atoms

RM1 1SCF
 fluorine, RM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =          8.02926 KCAL/MOL =      33.59441 KJ/MOL
          TOTAL ENERGY            =       -970.48152 EV
          ELECTRONIC ENERGY       =      -1404.34100 EV
          CORE-CORE REPULSION     =        433.85948 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         15.960799 EV
          HOMO LUMO ENERGIES (EV) =        -15.961 -0.018
          MOLECULAR WEIGHT        =         37.996
          COSMO AREA              =         52.25 SQUARE ANGSTROMS
          COSMO VOLUME            =         33.88 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            F     2    F     1     1.41200
            F     2    F     1     0.00000
            F     1    F     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
RM1 1SCF
 fluorine, RM1 single point
 at the fixed geometry of molecules.txt
  F     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0000
  F     0.00000000 +1   0.00000000 +1   1.41200000 +1                         0.0000



                 Parameters used

      Parameter Type  Element    Parameter
            USS           F      -134.183696
            UPP           F      -107.846609
            BETAS         F       -70.000005
            BETAP         F       -32.679827
            ZS            F         4.403379
            ZP            F         2.648416
            ALP           F         6.000001
            GSS           F        16.720913
            GSP           F        16.761426
            GPP           F        15.225810
            GP2           F        14.865787
            HSP           F         1.997662
            FN11          F         0.403020
            FN21          F         7.204420
            FN31          F         0.816530
            FN12          F         0.070858
            FN22          F         9.000016
            FN32          F         1.438024
            ALPB_F        F         0.000000
            XFAC_F        F         0.000000
