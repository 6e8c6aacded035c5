

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2  =     2 atoms

PM6 1SCF
 last
 still runs after the faulty one


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -25.72348 KCAL/MOL =    -107.62704 KJ/MOL
          TOTAL ENERGY            =        -28.12811 EV
          ELECTRONIC ENERGY       =        -43.11582 EV
          CORE-CORE REPULSION     =         14.98771 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          NO. OF FILLED LEVELS    =          1
          IONIZATION POTENTIAL    =         15.073451 EV
          HOMO LUMO ENERGIES (EV) =        -15.073  7.028
          MOLECULAR WEIGHT        =          2.016
          COSMO AREA              =         27.33 SQUARE ANGSTROMS
          COSMO VOLUME            =         13.10 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     2    H     1     0.76000
            H     2    H     1     0.00000
            H     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF
 last
 still runs after the faulty one
  H     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0000
  H     0.76000000 +1   0.00000000 +1   0.00000000 +1                         0.0000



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
