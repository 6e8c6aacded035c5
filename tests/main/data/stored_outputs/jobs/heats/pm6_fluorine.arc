

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: F2  =     2 atoms

PM6 1SCF
 fluorine, PM6 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =          0.42913 KCAL/MOL =       1.79550 KJ/MOL
          TOTAL ENERGY            =       -937.93486 EV
          ELECTRONIC ENERGY       =      -1330.13186 EV
          CORE-CORE REPULSION     =        392.19700 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         15.927525 EV
          HOMO LUMO ENERGIES (EV) =        -15.928 -0.417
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
PM6 1SCF
 fluorine, PM6 single point
 at the fixed geometry of molecules.txt
  F     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0000
  F     0.00000000 +1   0.00000000 +1   1.41200000 +1                         0.0000



                 Parameters used

      Parameter Type  Element    Parameter
            USS           F      -140.225626
            UPP           F       -98.778044
            BETAS         F       -69.922593
            BETAP         F       -30.448165
            ZS            F         6.043849
            ZP            F         2.906722
            GSS           F        12.446818
            GSP           F        18.496082
            GPP           F         8.417366
            GP2           F        12.179816
            HSP           F         2.604382
            FN11          F        -0.010792
            FN21          F         6.004648
            FN31          F         1.847724
            ALPB_F        F         3.175759
            XFAC_F        F         0.681343
