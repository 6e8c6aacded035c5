

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C2 H6  =     8 atoms

PM6 1SCF BONDS LARGE SCFCRT=1.0D-12
 ethane, PM6 bond orders and valencies
  same geometry as the CP2K reference


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -15.72320 KCAL/MOL =     -65.78585 KJ/MOL
          TOTAL ENERGY            =       -326.94388 EV
          ELECTRONIC ENERGY       =       -946.67709 EV
          CORE-CORE REPULSION     =        619.73322 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D3d
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         11.985705 EV
          HOMO LUMO ENERGIES (EV) =        -11.986  4.488
          MOLECULAR WEIGHT        =         30.069
          COSMO AREA              =         76.03 SQUARE ANGSTROMS
          COSMO VOLUME            =         57.53 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     7    H     4     3.08190
            H     8    H     5     2.89528
            H     3    H     6     2.79925
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF BONDS LARGE SCFCRT=1.0D-12
 ethane, PM6 bond orders and valencies
  same geometry as the CP2K reference
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.4236
  C     0.00000000 +1   0.00000000 +1   1.53000000 +1                        -0.4236
  H     1.02000000 +1   0.00000000 +1  -0.39000000 +1                         0.1412
  H    -0.51000000 +1   0.88340000 +1  -0.39000000 +1                         0.1412
  H    -0.51000000 +1  -0.88340000 +1  -0.39000000 +1                         0.1412
  H    -1.02000000 +1   0.00000000 +1   1.92000000 +1                         0.1412
  H     0.51000000 +1  -0.88340000 +1   1.92000000 +1                         0.1412
  H     0.51000000 +1   0.88340000 +1   1.92000000 +1                         0.1412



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
