

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H4 N  =     5 atoms

PM6 1SCF CHARGE=1
 Ammonium, PM6 single point
  Cartesian coordinates, N-H 1.03 Angstroms


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        151.89896 KCAL/MOL =     635.54526 KJ/MOL
          TOTAL ENERGY            =       -227.28989 EV
          ELECTRONIC ENERGY       =       -489.31055 EV
          CORE-CORE REPULSION     =        262.02066 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       Td
          NO. OF FILLED LEVELS    =          4
          CHARGE ON SYSTEM        =          1
          IONIZATION POTENTIAL    =         24.886914 EV
          HOMO LUMO ENERGIES (EV) =        -24.887 -4.729
          MOLECULAR WEIGHT        =         18.039
          COSMO AREA              =         50.37 SQUARE ANGSTROMS
          COSMO VOLUME            =         31.90 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.68198
            H     4    H     5     1.68198
            H     2    H     4     1.18934
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF CHARGE=1
 Ammonium, PM6 single point
  Cartesian coordinates, N-H 1.03 Angstroms
  N     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0787
  H     0.59467100 +1   0.59467100 +1   0.59467100 +1                         0.2697
  H    -0.59467100 +1  -0.59467100 +1   0.59467100 +1                         0.2697
  H    -0.59467100 +1   0.59467100 +1  -0.59467100 +1                         0.2697
  H     0.59467100 +1  -0.59467100 +1  -0.59467100 +1                         0.2697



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
            USS           N       -57.784823
            UPP           N       -49.893036
            BETAS         N       -17.979377
            BETAP         N       -15.055017
            ZS            N         2.380406
            ZP            N         1.999246
            GSS           N        12.357026
            GSP           N         9.636190
            GPP           N        12.570756
            GP2           N        10.576425
            HSP           N         2.871545
            FN11          N        -0.001436
            FN21          N         0.495196
            FN31          N         1.704857
            ALPB_H        N         0.969406
            XFAC_H        N         0.175506
            ALPB_N        N         2.574502
            XFAC_N        N         0.675313
