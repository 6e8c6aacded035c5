

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: O3 Br  =     4 atoms

PM6 VORLAN 1SCF CHARGE=-1
 bromate
 charge from the Lewis structure, checked against CHARGE=


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         24.97817 KCAL/MOL =     104.50868 KJ/MOL
          TOTAL ENERGY            =      -1096.16714 EV
          ELECTRONIC ENERGY       =      -2405.28934 EV
          CORE-CORE REPULSION     =       1309.12220 EV
          DIPOLE                  =          4.14343 DEBYE
          NO. OF FILLED LEVELS    =         13
          CHARGE ON SYSTEM        =         -1
          MOLECULAR WEIGHT        =        127.901

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            O     4    O     1     2.82804
            O     3    O     1     2.44840
           Br     2    O     1     0.41193
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 VORLAN 1SCF CHARGE=-1
 bromate
 charge from the Lewis structure, checked against CHARGE=
  O     1.63272400 +1  -0.00014200 +1   0.49929700 +1                        -0.8143
 Br    -0.00008500 +1  -0.00008600 +1   0.08734000 +1                         1.4408
  O    -0.81608700 +1  -1.41351300 +1   0.49923700 +1                        -0.8123
  O    -0.81644400 +1   1.41384600 +1   0.49927700 +1                        -0.8142



                 Parameters used

      Parameter Type  Element    Parameter
            USS           O       -91.678761
            UPP           O       -70.460949
            BETAS         O       -65.635137
            BETAP         O       -21.622604
            ZS            O         5.421751
            ZP            O         2.270960
            GSS           O        11.304042
            GSP           O        15.807424
            GPP           O        13.618205
            GP2           O        10.332765
            HSP           O         5.010801
            FN11          O        -0.017771
            FN21          O         3.058310
            FN31          O         1.896435
            ALPB_O        O         2.623998
            XFAC_O        O         0.535112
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
            ALPB_O        BR        2.283046
            XFAC_O        BR        0.706584
            ALPB_BR       BR        1.758146
            XFAC_BR       BR        0.615308
