

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 O  =     3 atoms

PM6 1SCF EPS=78.4 COSWRT
 water in water with its COSMO surface file
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -61.16237 KCAL/MOL =    -255.90334 KJ/MOL
          TOTAL ENERGY            =       -319.37483 EV
          ELECTRONIC ENERGY       =       -203.90972 EV
          CORE-CORE REPULSION     =       -115.46511 EV
          DIELECTRIC ENERGY       =         -0.32901 EV
          DIPOLE                  =          2.31519 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         12.140979 EV
          HOMO LUMO ENERGIES (EV) =        -12.141  4.373
          MOLECULAR WEIGHT        =         18.015
          COSMO AREA              =         42.48 SQUARE ANGSTROMS
          COSMO VOLUME            =         25.21 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.51338
            O     1    H     2     0.58589
            O     1    H     2     0.00000
          SCF CALCULATIONS        =          2
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF EPS=78.4 COSWRT
 water in water with its COSMO surface file
 x
  O     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.6843
  H     0.00000000 +1   0.00000000 +1   0.95700000 +1                         0.3422
  H    -0.92651700 +1   0.00000000 +1  -0.23961400 +1                         0.3421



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
