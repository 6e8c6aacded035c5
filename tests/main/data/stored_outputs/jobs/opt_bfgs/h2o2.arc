

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 O2  =     4 atoms

AM1 BFGS GNORM=0.01 PRECISE
 Hydrogen peroxide, AM1 minimum by BFGS
 from a distorted start with a torsion


    PETERS TEST WAS SATISFIED IN BFGS OPTIMIZATION
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -35.35502 KCAL/MOL =    -147.92540 KJ/MOL
          TOTAL ENERGY            =       -666.20920 EV
          ELECTRONIC ENERGY       =      -1224.42501 EV
          CORE-CORE REPULSION     =        558.21581 EV
          GRADIENT NORM           =          0.00477
          DIPOLE                  =          1.37112 DEBYE    POINT GROUP:       C2
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         11.410780 EV
          HOMO LUMO ENERGIES (EV) =        -11.411  2.862
          MOLECULAR WEIGHT        =         34.014
          COSMO AREA              =         56.29 SQUARE ANGSTROMS
          COSMO VOLUME            =         37.25 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     4    H     3     2.50492
            O     2    O     1     0.88198
            H     3    O     1     0.41398
          SCF CALCULATIONS        =         17
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 BFGS GNORM=0.01 PRECISE
 Hydrogen peroxide, AM1 minimum by BFGS
 from a distorted start with a torsion
  O     0.00000000 +0    0.0000000 +0    0.0000000 +0                        -0.2111
  O     1.29999484 +1    0.0000000 +0    0.0000000 +0                        -0.2111
  H     0.98305180 +1  105.9483567 +1    0.0000000 +0     2     1     0       0.2111
  H     0.98304864 +1  105.9485735 +1  128.0508947 +1     1     2     3       0.2111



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
