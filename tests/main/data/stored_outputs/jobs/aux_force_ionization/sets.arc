

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C2 H4  =     6 atoms

PM6 1SCF
 Ethylene, a single SCF before the FORCE job



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         16.40711 KCAL/MOL =      68.64733 KJ/MOL
          TOTAL ENERGY            =       -298.53794 EV
          ELECTRONIC ENERGY       =       -748.57230 EV
          CORE-CORE REPULSION     =        450.03436 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D2h
          NO. OF FILLED LEVELS    =          6
          IONIZATION POTENTIAL    =         10.669188 EV
          HOMO LUMO ENERGIES (EV) =        -10.669  1.134
          MOLECULAR WEIGHT        =         28.054
          COSMO AREA              =         71.28 SQUARE ANGSTROMS
          COSMO VOLUME            =         53.02 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     5    H     4     3.06491
            H     3    H     6     2.95095
            H     4    H     3     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF
 Ethylene, a single SCF before the FORCE job

  C     0.00000000 +0    0.0000000 +0    0.0000000 +0                        -0.2898
  C     1.33000000 +1    0.0000000 +0    0.0000000 +0                        -0.2898
  H     1.08000000 +1  121.0000000 +1    0.0000000 +0     1     2     0       0.1449
  H     1.08000000 +1  121.0000000 +1  180.0000000 +0     1     2     3       0.1449
  H     1.08000000 +1  121.0000000 +1    0.0000000 +0     2     1     3       0.1449
  H     1.08000000 +1  121.0000000 +1  180.0000000 +0     2     1     3       0.1449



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
