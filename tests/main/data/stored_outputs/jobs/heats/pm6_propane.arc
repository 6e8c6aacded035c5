

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C3 H8  =    11 atoms

PM6 1SCF
 propane, PM6 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -20.73383 KCAL/MOL =     -86.75033 KJ/MOL
          TOTAL ENERGY            =       -476.78587 EV
          ELECTRONIC ENERGY       =      -1660.63717 EV
          CORE-CORE REPULSION     =       1183.85130 EV
          DIPOLE                  =          0.05258 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =         10
          IONIZATION POTENTIAL    =         11.415230 EV
          HOMO LUMO ENERGIES (EV) =        -11.415  4.393
          MOLECULAR WEIGHT        =         44.096
          COSMO AREA              =         96.18 SQUARE ANGSTROMS
          COSMO VOLUME            =         79.34 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     7    H     4     4.31917
            H    10    H     9     2.77376
            H     8    H    11     2.72239
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF
 propane, PM6 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.4678
  C     0.00000000 +1   0.00000000 +1   1.52600000 +1                        -0.1816
  C     1.41085700 +1   0.00000000 +1   2.10751300 +1                        -0.4682
  H    -1.01853600 +1  -0.00000000 +1  -0.39097900 +1                         0.1435
  H     0.50926800 +1  -0.88207800 +1  -0.39097900 +1                         0.1475
  H     0.50926800 +1   0.88207800 +1  -0.39097900 +1                         0.1475
  H     1.38420200 +1   0.00000000 +1   3.19818800 +1                         0.1435
  H     1.96640300 +1   0.88207800 +1   1.78566200 +1                         0.1474
  H     1.96640300 +1  -0.88207800 +1   1.78566200 +1                         0.1474
  H    -0.54014400 +1   0.88143600 +1   1.89004900 +1                         0.1205
  H    -0.54014400 +1  -0.88143600 +1   1.89004900 +1                         0.1205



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
