

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 O  =     3 atoms

PM6 1SCF GRAD DCART DERIV
 Water with the debugging prints of the gradient



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -53.92082 KCAL/MOL =    -225.60471 KJ/MOL
          TOTAL ENERGY            =       -319.06081 EV
          ELECTRONIC ENERGY       =       -455.86644 EV
          CORE-CORE REPULSION     =        136.80563 EV
          GRADIENT NORM           =         23.04236
          DIPOLE                  =          2.16053 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         11.724295 EV
          HOMO LUMO ENERGIES (EV) =        -11.724  3.902
          MOLECULAR WEIGHT        =         18.015
          COSMO AREA              =         42.75 SQUARE ANGSTROMS
          COSMO VOLUME            =         25.44 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.53264
            O     1    H     2     0.60557
            H     3    O     1     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF GRAD DCART DERIV
 Water with the debugging prints of the gradient

  O     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.6079
  H     0.98000000 +1   0.05000000 +1  -0.03000000 +1                         0.3050
  H    -0.27000000 +1   0.93000000 +1   0.08000000 +1                         0.3029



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
            USS           O       -91.678761
            UPP           O       -70.460949
            BETAS         O       -65.635137
            BETAP         O       -21.622604
            ZS            O         5.421751
            ZP            O         2.270960
            GSS           O        11.304042
            GSP           O        15.807424
            GPP           O        13.618205
            GP2           O        10.332765
            HSP           O         5.010801
            FN11          O        -0.017771
            FN21          O         3.058310
            FN31          O         1.896435
            ALPB_H        O         1.260942
            XFAC_H        O         0.192295
            ALPB_O        O         2.623998
            XFAC_O        O         0.535112
