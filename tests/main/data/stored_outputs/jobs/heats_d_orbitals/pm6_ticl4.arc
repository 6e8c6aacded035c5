

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: Ti Cl4  =     5 atoms

PM6 1SCF
 TiCl4, PM6 single point
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =       -173.55410 KCAL/MOL =    -726.15037 KJ/MOL
          TOTAL ENERGY            =      -1092.52214 EV
          ELECTRONIC ENERGY       =      -2788.25163 EV
          CORE-CORE REPULSION     =       1695.72949 EV
          DIPOLE                  =          0.00012 DEBYE    POINT GROUP:       Td
          NO. OF FILLED LEVELS    =         16
          IONIZATION POTENTIAL    =         11.786775 EV
          HOMO LUMO ENERGIES (EV) =        -11.787 -2.947
          MOLECULAR WEIGHT        =        189.679
          COSMO AREA              =        152.03 SQUARE ANGSTROMS
          COSMO VOLUME            =        149.98 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
           Cl     3   Cl     2     3.54359
           Cl     4   Cl     5     3.54359
           Cl     2   Cl     4     2.50570
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF
 TiCl4, PM6 single point
 x
 Ti     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.4433
 Cl     1.25285000 +1   1.25285000 +1   1.25285000 +1                        -0.1108
 Cl    -1.25285000 +1  -1.25285000 +1   1.25285000 +1                        -0.1108
 Cl    -1.25285000 +1   1.25285000 +1  -1.25285000 +1                        -0.1108
 Cl     1.25285000 +1  -1.25285000 +1  -1.25285000 +1                        -0.1108



                 Parameters used

      Parameter Type  Element    Parameter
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
            ALPB_CL       CL        1.823239
            XFAC_CL       CL        0.332919
            USS           TI      -25.507973
            UPP           TI      -17.260909
            UDD           TI      -23.809486
            BETAS         TI        3.389142
            BETAP         TI       -3.355350
            BETAD         TI       -1.842829
            ZS            TI        5.324777
            ZP            TI        1.164068
            ZD            TI        1.418280
            ZSN           TI        1.045904
            ZPN           TI        1.076844
            ZDN           TI        0.717945
            GSS           TI        5.717851
            GSP           TI        5.800015
            GPP           TI        6.414726
            GP2           TI        5.623133
            HSP           TI        1.403732
            F0SD          TI        6.560562
            G2SD          TI        3.396235
            ALPB_CL       TI        1.461034
            XFAC_CL       TI        0.333297
            ALPB_TI       TI        2.648597
            XFAC_TI       TI        2.000000
