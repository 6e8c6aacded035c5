

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: P F3  =     4 atoms

PM6 1SCF
 phosphorus_trifluoride, PM6 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =       -227.70499 KCAL/MOL =    -952.71769 KJ/MOL
          TOTAL ENERGY            =      -1559.74939 EV
          ELECTRONIC ENERGY       =      -3107.96183 EV
          CORE-CORE REPULSION     =       1548.21244 EV
          DIPOLE                  =          1.48284 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =         13
          IONIZATION POTENTIAL    =         11.334048 EV
          HOMO LUMO ENERGIES (EV) =        -11.334  1.100
          MOLECULAR WEIGHT        =         87.968
          COSMO AREA              =         86.00 SQUARE ANGSTROMS
          COSMO VOLUME            =         68.68 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            F     4    F     3     2.37812
            F     2    F     3     2.03002
            F     3    P     1     0.76044
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF
 phosphorus_trifluoride, PM6 single point
 at the fixed geometry of molecules.txt
  P     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.9763
  F     0.00000000 +1   0.00000000 +1   1.56100000 +1                        -0.3255
  F    -1.54655700 +1   0.00000000 +1  -0.21185200 +1                        -0.3254
  F     0.28183800 +1   1.52066000 +1  -0.21185200 +1                        -0.3254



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
            USS           P       -48.729905
            UPP           P       -40.354689
            UDD           P        -7.349246
            BETAS         P       -14.583780
            BETAP         P       -11.744725
            BETAD         P       -20.099893
            ZS            P         2.158033
            ZP            P         1.805343
            ZD            P         1.230358
            ZSN           P         6.042706
            ZPN           P         2.376473
            ZDN           P         7.147750
            GSS           P         8.758856
            GSP           P         8.483679
            GPP           P         8.662754
            GP2           P         7.734264
            HSP           P         0.871681
            FN11          P        -0.034320
            FN21          P         6.001394
            FN31          P         2.296737
            ALPB_F        P         2.234356
            XFAC_F        P         0.514575
            ALPB_P        P         1.505792
            XFAC_P        P         0.902501
