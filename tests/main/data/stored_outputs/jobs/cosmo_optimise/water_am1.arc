

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 O  =     3 atoms

AM1 EPS=78.4 GNORM=1
 water in water



    GEOMETRY OPTIMISED USING EIGENVECTOR FOLLOWING (EF).
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -64.36739 KCAL/MOL =    -269.31318 KJ/MOL
          TOTAL ENERGY            =       -348.78505 EV
          ELECTRONIC ENERGY       =       -239.38081 EV
          CORE-CORE REPULSION     =       -109.40424 EV
          DIELECTRIC ENERGY       =         -0.24525 EV
          GRADIENT NORM           =          0.03492
          DIPOLE                  =          2.05932 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         12.506265 EV
          HOMO LUMO ENERGIES (EV) =        -12.506  4.767
          MOLECULAR WEIGHT        =         18.015
          COSMO AREA              =         42.59 SQUARE ANGSTROMS
          COSMO VOLUME            =         25.31 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.51091
            O     1    H     2     0.59772
            O     1    H     3     0.00000
          SCF CALCULATIONS        =          8
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 EPS=78.4 GNORM=1
 water in water

  O    -0.02281180 +1  -0.01414333 +1   0.04440701 +1                        -0.4538
  H     0.93438468 +1   0.04565865 +1  -0.04601440 +1                         0.2270
  H    -0.30872740 +1   0.90386941 +1  -0.01459293 +1                         0.2268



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
