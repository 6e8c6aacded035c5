

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: Cl2  =     2 atoms

PM6 1SCF
 chlorine, PM6 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -0.39953 KCAL/MOL =      -1.67164 KJ/MOL
          TOTAL ENERGY            =       -508.35033 EV
          ELECTRONIC ENERGY       =       -810.82459 EV
          CORE-CORE REPULSION     =        302.47426 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         10.895763 EV
          HOMO LUMO ENERGIES (EV) =        -10.896 -2.158
          MOLECULAR WEIGHT        =         70.906
          COSMO AREA              =         77.71 SQUARE ANGSTROMS
          COSMO VOLUME            =         60.61 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
           Cl     2   Cl     1     1.98800
           Cl     2   Cl     1     0.00000
           Cl     1   Cl     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF
 chlorine, PM6 single point
 at the fixed geometry of molecules.txt
 Cl     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0000
 Cl     0.00000000 +1   0.00000000 +1   1.98800000 +1                         0.0000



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
