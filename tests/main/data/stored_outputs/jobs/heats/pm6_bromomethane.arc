

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H3 Br  =     5 atoms

PM6 1SCF
 bromomethane, PM6 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -5.43052 KCAL/MOL =     -22.72129 KJ/MOL
          TOTAL ENERGY            =       -391.48698 EV
          ELECTRONIC ENERGY       =       -817.74150 EV
          CORE-CORE REPULSION     =        426.25452 EV
          DIPOLE                  =          1.50765 DEBYE    POINT GROUP:       C3v
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         10.609047 EV
          HOMO LUMO ENERGIES (EV) =        -10.609 -0.066
          MOLECULAR WEIGHT        =         94.939
          COSMO AREA              =         82.68 SQUARE ANGSTROMS
          COSMO VOLUME            =         65.98 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     4   Br     2     2.49205
            H     5    H     3     1.79856
           Br     2    H     3     1.41594
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF
 bromomethane, PM6 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.4215
 Br     0.00000000 +1   0.00000000 +1   1.93400000 +1                        -0.1191
  H    -1.03840100 +1   0.00000000 +1  -0.33139600 +1                         0.1802
  H     0.51920100 +1   0.89928200 +1  -0.33139600 +1                         0.1802
  H     0.51920100 +1  -0.89928200 +1  -0.33139600 +1                         0.1802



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
            USS           C       -51.089653
            UPP           C       -39.937920
            BETAS         C       -15.385236
            BETAP         C        -7.471929
            ZS            C         2.047558
            ZP            C         1.702841
            GSS           C        13.335519
            GSP           C        11.528134
            GPP           C        10.778326
            GP2           C         9.486212
            HSP           C         0.717322
            FN11          C         0.046302
            FN21          C         2.100206
            FN31          C         1.333959
            ALPB_H        C         1.027806
            XFAC_H        C         0.216506
            ALPB_C        C         2.613713
            XFAC_C        C         0.813510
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
            ALPB_C        BR        2.015086
            XFAC_C        BR        0.570686
            ALPB_BR       BR        1.758146
            XFAC_BR       BR        0.615308
