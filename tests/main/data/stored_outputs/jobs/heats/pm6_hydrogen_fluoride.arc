

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H F  =     2 atoms

PM6 1SCF
 hydrogen_fluoride, PM6 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -61.96318 KCAL/MOL =    -259.25393 KJ/MOL
          TOTAL ENERGY            =       -485.17003 EV
          ELECTRONIC ENERGY       =       -563.02568 EV
          CORE-CORE REPULSION     =         77.85566 EV
          DIPOLE                  =          1.36018 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         15.926467 EV
          HOMO LUMO ENERGIES (EV) =        -15.926  4.592
          MOLECULAR WEIGHT        =         20.006
          COSMO AREA              =         39.47 SQUARE ANGSTROMS
          COSMO VOLUME            =         23.02 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     2    F     1     0.91700
            H     2    F     1     0.00000
            F     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF
 hydrogen_fluoride, PM6 single point
 at the fixed geometry of molecules.txt
  F     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.2638
  H     0.00000000 +1   0.00000000 +1   0.91700000 +1                         0.2638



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
            ALPB_H        F         3.136740
            XFAC_H        F         0.815802
            ALPB_F        F         3.175759
            XFAC_F        F         0.681343
