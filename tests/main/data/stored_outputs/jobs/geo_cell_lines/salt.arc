

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: Na4 Cl4  =     8 atoms

 1SCF PM6 MERS=1,1,1
 rock salt, the conventional cell
 a = 5.64 Angstrom


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =       -427.20998 KCAL/MOL =   -1787.44656 KJ/MOL
          H.o.F. per unit cell    =       -106.80250 KCAL, for   4 unit cells
          TOTAL ENERGY            =      -1057.82407 EV
          ELECTRONIC ENERGY       =   -1730869.43198 EV
          CORE-CORE REPULSION     =    1729811.60791 EV
          NO. OF FILLED LEVELS    =         16
          IONIZATION POTENTIAL    =          4.862454 EV
          HOMO LUMO ENERGIES (EV) =         -4.862  6.460
          MOLECULAR WEIGHT        =        233.772
   1 a, b, c, alpha, beta, gamma:  5.640  5.640  5.640  90.00  90.00  90.00 Vol:  179.41 Density: 2.164 HoF:  -106.802 Grad:   0.00

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
           Cl     5   Na     4     4.88438
           Na     3   Cl     6     4.60504
           Na     2   Na     1     3.98808
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
 1SCF PM6 MERS=1,1,1
 rock salt, the conventional cell
 a = 5.64 Angstrom
 Na     0.00000000 +0   0.00000000 +0   0.00000000 +0                         0.6939
 Na     2.82000000 +0   2.82000000 +0   0.00000000 +0                         0.6939
 Na     2.82000000 +0   0.00000000 +0   2.82000000 +0                         0.6939
 Na     0.00000000 +0   2.82000000 +0   2.82000000 +0                         0.6939
 Cl     2.82000000 +0   0.00000000 +0   0.00000000 +0                        -0.6938
 Cl     0.00000000 +0   2.82000000 +0   0.00000000 +0                        -0.6939
 Cl     0.00000000 +0   0.00000000 +0   2.82000000 +0                        -0.6939
 Cl     2.82000000 +0   2.82000000 +0   2.82000000 +0                        -0.6939
 Tv     5.64000000 +0   0.00000000 +0   0.00000000 +0
 Tv     0.00000000 +0   5.64000000 +0   0.00000000 +0
 Tv     0.00000000 +0   0.00000000 +0   5.64000000 +0



                 Parameters used

      Parameter Type  Element    Parameter
            USS           NA       -4.537153
            UPP           NA       -2.433015
            BETAS         NA        0.244853
            BETAP         NA        0.491998
            ZS            NA        0.686327
            ZP            NA        0.950068
            GSS           NA        4.059972
            GSP           NA        7.061183
            GPP           NA        9.283540
            GP2           NA       17.034978
            HSP           NA        0.640715
            FN11          NA       -1.026036
            FN21          NA        2.014506
            FN31          NA        1.271202
            ALPB_NA       NA        0.446435
            XFAC_NA       NA        0.287137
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
            ALPB_NA       CL        1.816429
            XFAC_NA       CL        1.357894
            ALPB_CL       CL        1.823239
            XFAC_CL       CL        0.332919
