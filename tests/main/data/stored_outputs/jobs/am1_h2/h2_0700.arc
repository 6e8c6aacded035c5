

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2  =     2 atoms

AM1 1SCF
 H2 at 0.700 Angstrom, AM1
 single point


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -4.96797 KCAL/MOL =     -20.78600 KJ/MOL
          TOTAL ENERGY            =        -27.52700 EV
          ELECTRONIC ENERGY       =        -41.42171 EV
          CORE-CORE REPULSION     =         13.89471 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          NO. OF FILLED LEVELS    =          1
          IONIZATION POTENTIAL    =         14.774560 EV
          HOMO LUMO ENERGIES (EV) =        -14.775  4.830
          MOLECULAR WEIGHT        =          2.016
          COSMO AREA              =         26.81 SQUARE ANGSTROMS
          COSMO VOLUME            =         12.78 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     2    H     1     0.70000
            H     2    H     1     0.00000
            H     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF
 H2 at 0.700 Angstrom, AM1
 single point
  H     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0000
  H     0.00000000 +1   0.00000000 +1   0.70000000 +1                         0.0000



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.396427
            BETAS         H        -6.173787
            ZS            H         1.188078
            ALP           H         2.882324
            GSS           H        12.848000
            FN11          H         0.122796
            FN21          H         5.000000
            FN31          H         1.200000
            FN12          H         0.005090
            FN22          H         5.000000
            FN32          H         1.800000
            FN13          H        -0.018336
            FN23          H         2.000000
            FN33          H         2.100000
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
