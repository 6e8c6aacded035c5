

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: Br2  =     2 atoms

PM6 1SCF
 bromine, PM6 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =          2.91172 KCAL/MOL =      12.18263 KJ/MOL
          TOTAL ENERGY            =       -456.11466 EV
          ELECTRONIC ENERGY       =       -699.19122 EV
          CORE-CORE REPULSION     =        243.07655 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         10.628550 EV
          HOMO LUMO ENERGIES (EV) =        -10.629 -2.966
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
PM6 1SCF
 bromine, PM6 single point
 at the fixed geometry of molecules.txt
 Br     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0000
 Br     0.00000000 +1   0.00000000 +1   2.28100000 +1                         0.0000



                 Parameters used

      Parameter Type  Element    Parameter
            USS           BR      -45.834364
            UPP           BR      -50.293675
            UDD           BR        7.086738
            BETAS         BR      -32.131665
            BETAP         BR       -9.514484
            BETAD         BR       -9.839124
            ZS            BR        4.670684
            ZP            BR        2.035626
            ZD            BR        1.521031
            ZSN           BR        3.094777
            ZPN           BR        3.065764
            ZDN           BR        2.820003
            GSS           BR        7.616791
            GSP           BR        5.010425
            GPP           BR        9.649216
            GP2           BR        8.343792
            HSP           BR        4.996553
            FN11          BR       -0.004996
            FN21          BR        6.001292
            FN31          BR        2.895153
            ALPB_BR       BR        1.758146
            XFAC_BR       BR        0.615308
