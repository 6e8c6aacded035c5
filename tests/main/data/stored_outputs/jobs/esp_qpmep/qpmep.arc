

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 O  =     3 atoms

AM1 1SCF QPMEP
 water



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -59.21791 KCAL/MOL =    -247.76772 KJ/MOL
          TOTAL ENERGY            =       -348.56175 EV
          ELECTRONIC ENERGY       =       -493.65304 EV
          CORE-CORE REPULSION     =        145.09129 EV
          DIPOLE                  =          1.85395 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         12.464333 EV
          HOMO LUMO ENERGIES (EV) =        -12.464  4.421
          MOLECULAR WEIGHT        =         18.015
          COSMO AREA              =         42.49 SQUARE ANGSTROMS
          COSMO VOLUME            =         25.21 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.51382
            O     1    H     2     0.58590
            O     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF QPMEP
 water

  O     0.00000000 +0   0.00000000 +0   0.00000000 +0                        -0.3851
  H     0.95720000 +0   0.00000000 +0   0.00000000 +0                         0.1925
  H    -0.23990000 +0   0.92660000 +0   0.00000000 +0                         0.1925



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


                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 O  =     3 atoms

AM1 1SCF QPMEP WILLIAMS
 water



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -59.21791 KCAL/MOL =    -247.76772 KJ/MOL
          TOTAL ENERGY            =       -348.56175 EV
          ELECTRONIC ENERGY       =       -493.65304 EV
          CORE-CORE REPULSION     =        145.09129 EV
          DIPOLE                  =          1.85395 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         12.464333 EV
          HOMO LUMO ENERGIES (EV) =        -12.464  4.421
          MOLECULAR WEIGHT        =         18.015
          COSMO AREA              =         42.49 SQUARE ANGSTROMS
          COSMO VOLUME            =         25.21 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.51382
            O     1    H     2     0.58590
            O     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF QPMEP WILLIAMS
 water

  O     0.00000000 +0   0.00000000 +0   0.00000000 +0                        -0.3851
  H     0.95720000 +0   0.00000000 +0   0.00000000 +0                         0.1925
  H    -0.23990000 +0   0.92660000 +0   0.00000000 +0                         0.1925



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


                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H4 Si  =     5 atoms

AM1 1SCF QPMEP
 silane



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =          4.28988 KCAL/MOL =      17.94886 KJ/MOL
          TOTAL ENERGY            =       -138.13910 EV
          ELECTRONIC ENERGY       =       -295.14363 EV
          CORE-CORE REPULSION     =        157.00454 EV
          DIPOLE                  =          0.00737 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         12.303577 EV
          HOMO LUMO ENERGIES (EV) =        -12.304  1.594
          MOLECULAR WEIGHT        =         32.117
          COSMO AREA              =         80.15 SQUARE ANGSTROMS
          COSMO VOLUME            =         65.73 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     2.41102
            H     4    H     5     2.40000
            H     4    H     2     1.70770
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF QPMEP
 silane

 Si     0.00000000 +0   0.00000000 +0   0.00000000 +0                         0.6095
  H     1.48000000 +0   0.00000000 +0   0.00000000 +0                        -0.1513
  H    -0.49000000 +0   1.39000000 +0   0.00000000 +0                        -0.1525
  H    -0.49000000 +0  -0.70000000 +0   1.20000000 +0                        -0.1529
  H    -0.49000000 +0  -0.70000000 +0  -1.20000000 +0                        -0.1529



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
            USS           SI      -33.953622
            UPP           SI      -28.934749
            BETAS         SI       -3.784852
            BETAP         SI       -1.968123
            ZS            SI        1.830697
            ZP            SI        1.284953
            ALP           SI        2.257816
            GSS           SI        9.820000
            GSP           SI        8.360000
            GPP           SI        7.310000
            GP2           SI        6.540000
            HSP           SI        1.320000
            FN11          SI        0.250000
            FN21          SI        9.000000
            FN31          SI        0.911453
            FN12          SI        0.061513
            FN22          SI        5.000000
            FN32          SI        1.995569
            FN13          SI        0.020789
            FN23          SI        5.000000
            FN33          SI        2.990610
            ALPB_H        SI        0.000000
            XFAC_H        SI        0.000000
            ALPB_SI       SI        0.000000
            XFAC_SI       SI        0.000000
