

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H5 N  =     7 atoms

PM6 1SCF
 methylamine, PM6 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -0.56909 KCAL/MOL =      -2.38107 KJ/MOL
          TOTAL ENERGY            =       -370.01993 EV
          ELECTRONIC ENERGY       =       -974.09503 EV
          CORE-CORE REPULSION     =        604.07510 EV
          DIPOLE                  =          2.18180 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =          9.604173 EV
          HOMO LUMO ENERGIES (EV) =         -9.604  3.530
          MOLECULAR WEIGHT        =         31.057
          COSMO AREA              =         70.48 SQUARE ANGSTROMS
          COSMO VOLUME            =         51.58 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     7    H     3     2.93369
            H     4    H     6     2.73553
            N     2    H     5     1.75048
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF
 methylamine, PM6 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.3424
  N     0.00000000 +1   0.00000000 +1   1.47100000 +1                        -0.4572
  H     0.94726800 +1   0.00000000 +1   1.82140500 +1                         0.1837
  H    -0.27853500 +1   0.90539200 +1   1.82140500 +1                         0.1838
  H     0.54424700 +1   0.83806600 +1  -0.44282000 +1                         0.1169
  H     0.47192500 +1  -0.92620600 +1  -0.33775600 +1                         0.1566
  H    -1.03808000 +1   0.05440300 +1  -0.33775600 +1                         0.1586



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
            USS           C       -51.089653
            UPP           C       -39.937920
            BETAS         C       -15.385236
            BETAP         C        -7.471929
            ZS            C         2.047558
            ZP            C         1.702841
            GSS           C        13.335519
            GSP           C        11.528134
            GPP           C        10.778326
            GP2           C         9.486212
            HSP           C         0.717322
            FN11          C         0.046302
            FN21          C         2.100206
            FN31          C         1.333959
            ALPB_H        C         1.027806
            XFAC_H        C         0.216506
            ALPB_C        C         2.613713
            XFAC_C        C         0.813510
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
            ALPB_C        N         2.686108
            XFAC_C        N         0.859949
            ALPB_N        N         2.574502
            XFAC_N        N         0.675313
