

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H3 Cl  =     5 atoms

PM6 1SCF
 chloromethane, PM6 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -14.97195 KCAL/MOL =     -62.64266 KJ/MOL
          TOTAL ENERGY            =       -417.94678 EV
          ELECTRONIC ENERGY       =       -877.41005 EV
          CORE-CORE REPULSION     =        459.46327 EV
          DIPOLE                  =          1.91236 DEBYE    POINT GROUP:       C3v
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         10.720263 EV
          HOMO LUMO ENERGIES (EV) =        -10.720  0.787
          MOLECULAR WEIGHT        =         50.488
          COSMO AREA              =         77.26 SQUARE ANGSTROMS
          COSMO VOLUME            =         59.69 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3   Cl     2     2.36426
            H     4    H     5     1.79349
           Cl     2    H     4     1.39632
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF
 chloromethane, PM6 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.3641
 Cl     0.00000000 +1   0.00000000 +1   1.78500000 +1                        -0.1409
  H    -1.03547000 +1   0.00000000 +1  -0.34044500 +1                         0.1683
  H     0.51773500 +1   0.89674300 +1  -0.34044500 +1                         0.1683
  H     0.51773500 +1  -0.89674300 +1  -0.34044500 +1                         0.1683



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
            ALPB_H        CL        2.402886
            XFAC_H        CL        0.754831
            ALPB_C        CL        2.162197
            XFAC_C        CL        0.515787
            ALPB_CL       CL        1.823239
            XFAC_CL       CL        0.332919
