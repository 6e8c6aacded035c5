

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C2 H6  =     8 atoms

PM6 1SCF
 ethane, PM6 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -15.76003 KCAL/MOL =     -65.93996 KJ/MOL
          TOTAL ENERGY            =       -326.94547 EV
          ELECTRONIC ENERGY       =       -945.88529 EV
          CORE-CORE REPULSION     =        618.93982 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D3d
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         11.965413 EV
          HOMO LUMO ENERGIES (EV) =        -11.965  4.508
          MOLECULAR WEIGHT        =         30.069
          COSMO AREA              =         75.98 SQUARE ANGSTROMS
          COSMO VOLUME            =         57.50 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     6    H     3     3.09021
            H     4    H     8     2.89894
            H     5    H     7     2.80137
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF
 ethane, PM6 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.4231
  C     0.00000000 +1   0.00000000 +1   1.53000000 +1                        -0.4231
  H    -1.01996200 +1   0.00000000 +1  -0.39561700 +1                         0.1410
  H     0.50998100 +1   0.88331300 +1  -0.39561700 +1                         0.1410
  H     0.50998100 +1  -0.88331300 +1  -0.39561700 +1                         0.1410
  H     1.01996200 +1  -0.00000000 +1   1.92561700 +1                         0.1410
  H    -0.50998100 +1   0.88331300 +1   1.92561700 +1                         0.1410
  H    -0.50998100 +1  -0.88331300 +1   1.92561700 +1                         0.1410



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
