

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H3 N  =     4 atoms

PM6 1SCF
 ammonia, PM6 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -3.05209 KCAL/MOL =     -12.76994 KJ/MOL
          TOTAL ENERGY            =       -220.50289 EV
          ELECTRONIC ENERGY       =       -408.49518 EV
          CORE-CORE REPULSION     =        187.99228 EV
          DIPOLE                  =          2.32310 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         10.198861 EV
          HOMO LUMO ENERGIES (EV) =        -10.199  4.384
          MOLECULAR WEIGHT        =         17.031
          COSMO AREA              =         47.75 SQUARE ANGSTROMS
          COSMO VOLUME            =         30.01 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.62385
            H     4    H     3     1.40209
            H     3    N     1     0.38443
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF
 ammonia, PM6 single point
 at the fixed geometry of molecules.txt
  N     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.5848
  H     0.00000000 +1   0.00000000 +1   1.01200000 +1                         0.1956
  H    -0.96931600 +1   0.00000000 +1  -0.29080900 +1                         0.1946
  H     0.37874200 +1   0.89226000 +1  -0.29080900 +1                         0.1946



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
