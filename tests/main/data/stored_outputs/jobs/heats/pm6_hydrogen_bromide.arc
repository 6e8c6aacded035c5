

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H Br  =     2 atoms

PM6 1SCF
 hydrogen_bromide, PM6 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -15.37600 KCAL/MOL =     -64.33319 KJ/MOL
          TOTAL ENERGY            =       -242.29355 EV
          ELECTRONIC ENERGY       =       -296.05947 EV
          CORE-CORE REPULSION     =         53.76593 EV
          DIPOLE                  =          1.07231 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         11.152402 EV
          HOMO LUMO ENERGIES (EV) =        -11.152  1.429
          MOLECULAR WEIGHT        =         80.912
          COSMO AREA              =         60.18 SQUARE ANGSTROMS
          COSMO VOLUME            =         43.66 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     2   Br     1     1.41400
            H     2   Br     1     0.00000
           Br     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF
 hydrogen_bromide, PM6 single point
 at the fixed geometry of molecules.txt
 Br     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.1878
  H     0.00000000 +1   0.00000000 +1   1.41400000 +1                         0.1878



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.246958
            BETAS         H        -8.352984
            ZS            H         1.268641
            GSS           H        14.448686
            FN11          H         0.024184
            FN21          H         3.055953
            FN31          H         1.786011
            ALPB_H        H         3.540942
            XFAC_H        H         2.243587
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
            ALPB_H        BR        2.192803
            XFAC_H        BR        0.850378
            ALPB_BR       BR        1.758146
            XFAC_BR       BR        0.615308
