

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C2 H2  =     4 atoms

PM6 1SCF PI
 acetylene, PM6 sigma and pi bond orders
  same geometry as the CP2K reference


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         57.28388 KCAL/MOL =     239.67575 KJ/MOL
          TOTAL ENERGY            =       -270.27309 EV
          ELECTRONIC ENERGY       =       -564.48411 EV
          CORE-CORE REPULSION     =        294.21101 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          NO. OF FILLED LEVELS    =          5
          IONIZATION POTENTIAL    =         11.561080 EV
          HOMO LUMO ENERGIES (EV) =        -11.561  1.695
          MOLECULAR WEIGHT        =         26.038
          COSMO AREA              =         66.94 SQUARE ANGSTROMS
          COSMO VOLUME            =         49.36 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     4    H     3     3.32000
            H     4    H     3     0.00000
            C     1    C     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF PI
 acetylene, PM6 sigma and pi bond orders
  same geometry as the CP2K reference
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.1975
  C     0.00000000 +1   0.00000000 +1   1.20000000 +1                        -0.1975
  H     0.00000000 +1   0.00000000 +1  -1.06000000 +1                         0.1975
  H     0.00000000 +1   0.00000000 +1   2.26000000 +1                         0.1975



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
