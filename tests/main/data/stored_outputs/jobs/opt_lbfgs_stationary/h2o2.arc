

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 O2  =     4 atoms

AM1 LBFGS GNORM=0.01
 Hydrogen peroxide, Cartesian start turned and shifted, L-BFGS



    GRADIENT TEST NOT PASSED, BUT FURTHER WORK NOT JUSTIFIED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -35.35501 KCAL/MOL =    -147.92534 KJ/MOL
          TOTAL ENERGY            =       -666.20920 EV
          ELECTRONIC ENERGY       =      -1224.43399 EV
          CORE-CORE REPULSION     =        558.22479 EV
          GRADIENT NORM           =          0.13232
          DIPOLE                  =          1.37361 DEBYE    POINT GROUP:       C2
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         11.412542 EV
          HOMO LUMO ENERGIES (EV) =        -11.413  2.862
          MOLECULAR WEIGHT        =         34.014
          COSMO AREA              =         56.29 SQUARE ANGSTROMS
          COSMO VOLUME            =         37.25 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     4    H     3     2.50430
            O     2    O     1     0.88180
            H     3    O     1     0.41484
          SCF CALCULATIONS        =         38
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 LBFGS GNORM=0.01
 Hydrogen peroxide, Cartesian start turned and shifted, L-BFGS

  O     1.34715311 +1  -0.69701793 +1   2.10706702 +1                        -0.2110
  O     2.41933514 +1  -0.07771564 +1   1.71112018 +1                        -0.2111
  H     2.35028242 +1   0.83621501 +1   2.06665172 +1                         0.2111
  H     0.95081555 +1  -1.09371568 +1   1.29960910 +1                         0.2111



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
            USS           O       -97.830000
            UPP           O       -78.262380
            BETAS         O       -29.272773
            BETAP         O       -29.272773
            ZS            O         3.108032
            ZP            O         2.524039
            ALP           O         4.455371
            GSS           O        15.420000
            GSP           O        14.480000
            GPP           O        14.520000
            GP2           O        12.980000
            HSP           O         3.940000
            FN11          O         0.280962
            FN21          O         5.000000
            FN31          O         0.847918
            FN12          O         0.081430
            FN22          O         7.000000
            FN32          O         1.445071
            ALPB_H        O         0.000000
            XFAC_H        O         0.000000
            ALPB_O        O         0.000000
            XFAC_O        O         0.000000
