

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2  =     2 atoms

PM6 1SCF GRAD DCART LARGE
 A chain of hydrogen molecules, every image listed



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =       -114.51123 KCAL/MOL =    -479.11497 KJ/MOL
          TOTAL ENERGY            =        -31.97831 EV
          ELECTRONIC ENERGY       =       -128.43182 EV
          CORE-CORE REPULSION     =         96.45351 EV
          GRADIENT NORM           =        188.40137
          NO. OF FILLED LEVELS    =          1
          IONIZATION POTENTIAL    =         17.035439 EV
          HOMO LUMO ENERGIES (EV) =        -17.035  7.658
          MOLECULAR WEIGHT        =          2.016

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     2    H     1     0.76026
            H     2    H     1     0.00000
            H     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF GRAD DCART LARGE
 A chain of hydrogen molecules, every image listed

  H     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0000
  H     0.76000000 +1   0.02000000 +1   0.00000000 +1                         0.0000
 Tv     2.60000000 +1   0.00000000 +0   0.00000000 +0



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
