

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C2 H4  =     6 atoms

PM6 1SCF
 ethylene, PM6 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         16.29211 KCAL/MOL =      68.16618 KJ/MOL
          TOTAL ENERGY            =       -298.54293 EV
          ELECTRONIC ENERGY       =       -746.72069 EV
          CORE-CORE REPULSION     =        448.17776 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D2h
          NO. OF FILLED LEVELS    =          6
          IONIZATION POTENTIAL    =         10.622964 EV
          HOMO LUMO ENERGIES (EV) =        -10.623  1.131
          MOLECULAR WEIGHT        =         28.054
          COSMO AREA              =         71.45 SQUARE ANGSTROMS
          COSMO VOLUME            =         53.16 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     5    H     4     3.08425
            H     3    H     6     2.96459
            C     1    C     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF
 ethylene, PM6 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.2902
  C     0.00000000 +1   0.00000000 +1   1.33500000 +1                        -0.2902
  H    -0.92794200 +1   0.00000000 +1  -0.56419800 +1                         0.1451
  H     0.92794200 +1   0.00000000 +1  -0.56419800 +1                         0.1451
  H    -0.92794200 +1   0.00000000 +1   1.89919800 +1                         0.1451
  H     0.92794200 +1  -0.00000000 +1   1.89919800 +1                         0.1451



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
