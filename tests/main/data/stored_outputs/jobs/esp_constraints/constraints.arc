

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H3 N  =     4 atoms

PM6 1SCF ESP DIPOLE DIPX=1.5
 ammonia



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -2.91258 KCAL/MOL =     -12.18622 KJ/MOL
          TOTAL ENERGY            =       -220.49684 EV
          ELECTRONIC ENERGY       =       -410.16008 EV
          CORE-CORE REPULSION     =        189.66324 EV
          DIPOLE                  =          2.26139 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         10.137599 EV
          HOMO LUMO ENERGIES (EV) =        -10.138  4.441
          MOLECULAR WEIGHT        =         17.031
          COSMO AREA              =         47.32 SQUARE ANGSTROMS
          COSMO VOLUME            =         29.70 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     4    H     2     1.61323
            H     3    H     2     1.38942
            N     1    H     4     0.36673
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF ESP DIPOLE DIPX=1.5
 ammonia

  N     0.00000000 +0   0.00000000 +0   0.10000000 +0                        -0.5854
  H     0.95000000 +0   0.00000000 +0  -0.25000000 +0                         0.1967
  H    -0.45000000 +0   0.80000000 +0  -0.25000000 +0                         0.1941
  H    -0.45000000 +0  -0.80000000 +0  -0.30000000 +0                         0.1947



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


                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H4 N  =     5 atoms

PM6 1SCF ESP CHARGE=1 DIPOLE
 ammonium



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        152.02496 KCAL/MOL =     636.07243 KJ/MOL
          TOTAL ENERGY            =       -227.28443 EV
          ELECTRONIC ENERGY       =       -487.61934 EV
          CORE-CORE REPULSION     =        260.33491 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       Td
          NO. OF FILLED LEVELS    =          4
          CHARGE ON SYSTEM        =          1
          IONIZATION POTENTIAL    =         24.778725 EV
          HOMO LUMO ENERGIES (EV) =        -24.779 -4.761
          MOLECULAR WEIGHT        =         18.039
          COSMO AREA              =         50.63 SQUARE ANGSTROMS
          COSMO VOLUME            =         32.10 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.69706
            H     4    H     5     1.69706
            H     2    H     4     1.20000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF ESP CHARGE=1 DIPOLE
 ammonium

  N     0.00000000 +0   0.00000000 +0   0.00000000 +0                        -0.0976
  H     0.60000000 +0   0.60000000 +0   0.60000000 +0                         0.2744
  H    -0.60000000 +0  -0.60000000 +0   0.60000000 +0                         0.2744
  H    -0.60000000 +0   0.60000000 +0  -0.60000000 +0                         0.2744
  H     0.60000000 +0  -0.60000000 +0  -0.60000000 +0                         0.2744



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


                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 O  =     3 atoms

MNDO 1SCF ESP SLOPE=2.0 SYMAVG
 water



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -60.62497 KCAL/MOL =    -253.65487 KJ/MOL
          TOTAL ENERGY            =       -351.41145 EV
          ELECTRONIC ENERGY       =       -498.94195 EV
          CORE-CORE REPULSION     =        147.53050 EV
          DIPOLE                  =          1.79032 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         12.192121 EV
          HOMO LUMO ENERGIES (EV) =        -12.192  5.347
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
MNDO 1SCF ESP SLOPE=2.0 SYMAVG
 water

  O     0.00000000 +0   0.00000000 +0   0.00000000 +0                        -0.3182
  H     0.95720000 +0   0.00000000 +0   0.00000000 +0                         0.1591
  H    -0.23990000 +0   0.92660000 +0   0.00000000 +0                         0.1591



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.906276
            BETAS         H        -6.989064
            ZS            H         1.331967
            ALP           H         2.544134
            GSS           H        12.848000
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
            USS           O       -99.644309
            UPP           O       -77.797472
            BETAS         O       -32.688082
            BETAP         O       -32.688082
            ZS            O         2.699905
            ZP            O         2.699905
            ALP           O         3.160604
            GSS           O        15.420000
            GSP           O        14.480000
            GPP           O        14.520000
            GP2           O        12.980000
            HSP           O         3.940000
            ALPB_H        O         0.000000
            XFAC_H        O         0.000000
            ALPB_O        O         0.000000
            XFAC_O        O         0.000000
