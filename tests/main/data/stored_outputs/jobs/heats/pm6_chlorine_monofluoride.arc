

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: Cl F  =     2 atoms

PM6 1SCF
 chlorine_monofluoride, PM6 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -16.69369 KCAL/MOL =     -69.84641 KJ/MOL
          TOTAL ENERGY            =       -723.86714 EV
          ELECTRONIC ENERGY       =      -1076.47175 EV
          CORE-CORE REPULSION     =        352.60461 EV
          DIPOLE                  =          0.08241 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         11.489146 EV
          HOMO LUMO ENERGIES (EV) =        -11.489 -0.990
          MOLECULAR WEIGHT        =         54.451
          COSMO AREA              =         64.73 SQUARE ANGSTROMS
          COSMO VOLUME            =         46.79 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            F     2   Cl     1     1.62800
            F     2   Cl     1     0.00000
           Cl     1    F     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF
 chlorine_monofluoride, PM6 single point
 at the fixed geometry of molecules.txt
 Cl     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.0002
  F     0.00000000 +1   0.00000000 +1   1.62800000 +1                        -0.0002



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
            USS           CL      -61.389930
            UPP           CL      -54.482801
            UDD           CL      -38.258155
            BETAS         CL       -2.367988
            BETAP         CL      -13.802139
            BETAD         CL       -4.037751
            ZS            CL        2.637050
            ZP            CL        2.118146
            ZD            CL        1.324033
            ZSN           CL        0.956297
            ZPN           CL        2.464067
            ZDN           CL        6.410325
            GSS           CL       11.142654
            GSP           CL        7.487881
            GPP           CL        9.551886
            GP2           CL        8.128436
            HSP           CL        5.004267
            FN11          CL       -0.013213
            FN21          CL        3.687022
            FN31          CL        2.544635
            ALPB_F        CL        2.313270
            XFAC_F        CL        0.411124
            ALPB_CL       CL        1.823239
            XFAC_CL       CL        0.332919
