

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C Cl4  =     5 atoms

PM6 1SCF
 tetrachloromethane, PM6 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -22.61832 KCAL/MOL =     -94.63503 KJ/MOL
          TOTAL ENERGY            =      -1140.25891 EV
          ELECTRONIC ENERGY       =      -3257.39933 EV
          CORE-CORE REPULSION     =       2117.14042 EV
          DIPOLE                  =          0.00009 DEBYE    POINT GROUP:       Td
          NO. OF FILLED LEVELS    =         16
          IONIZATION POTENTIAL    =         11.589531 EV
          HOMO LUMO ENERGIES (EV) =        -11.590 -1.446
          MOLECULAR WEIGHT        =        153.823
          COSMO AREA              =        132.67 SQUARE ANGSTROMS
          COSMO VOLUME            =        126.76 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
           Cl     5   Cl     4     2.88550
           Cl     3   Cl     2     2.88550
           Cl     2   Cl     4     2.04036
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF
 tetrachloromethane, PM6 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.1775
 Cl     0.00000000 +1   0.00000000 +1   1.76700000 +1                        -0.0444
 Cl    -1.66594400 +1   0.00000000 +1  -0.58899900 +1                        -0.0444
 Cl     0.83297200 +1   1.44275000 +1  -0.58899900 +1                        -0.0444
 Cl     0.83297200 +1  -1.44275000 +1  -0.58899900 +1                        -0.0444



                 Parameters used

      Parameter Type  Element    Parameter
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
            ALPB_C        C         2.613713
            XFAC_C        C         0.813510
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
            ALPB_C        CL        2.162197
            XFAC_C        CL        0.515787
            ALPB_CL       CL        1.823239
            XFAC_CL       CL        0.332919
