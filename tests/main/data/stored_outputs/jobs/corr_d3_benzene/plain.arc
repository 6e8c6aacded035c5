

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C6 H6  =    12 atoms

PM6 1SCF
 Benzene, PM6



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         24.75881 KCAL/MOL =     103.59087 KJ/MOL
          TOTAL ENERGY            =       -815.63672 EV
          ELECTRONIC ENERGY       =      -3292.48256 EV
          CORE-CORE REPULSION     =       2476.84584 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D6h
          NO. OF FILLED LEVELS    =         15
          IONIZATION POTENTIAL    =          9.683437 EV
          HOMO LUMO ENERGIES (EV) =         -9.683  0.410
          MOLECULAR WEIGHT        =         78.113
          COSMO AREA              =        119.02 SQUARE ANGSTROMS
          COSMO VOLUME            =        107.44 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H    11    H     8     4.96000
            H     7    H     9     4.29549
            C     1    C     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF
 Benzene, PM6

  C     1.39000000 +1   0.00000000 +1   0.00000000 +1                        -0.1441
  C     0.69500000 +1   1.20377531 +1   0.00000000 +1                        -0.1441
  C    -0.69500000 +1   1.20377531 +1   0.00000000 +1                        -0.1441
  C    -1.39000000 +1   0.00000000 +1   0.00000000 +1                        -0.1441
  C    -0.69500000 +1  -1.20377531 +1   0.00000000 +1                        -0.1441
  C     0.69500000 +1  -1.20377531 +1   0.00000000 +1                        -0.1441
  H     2.48000000 +1   0.00000000 +1   0.00000000 +1                         0.1441
  H     1.24000000 +1   2.14774300 +1   0.00000000 +1                         0.1441
  H    -1.24000000 +1   2.14774300 +1   0.00000000 +1                         0.1441
  H    -2.48000000 +1   0.00000000 +1   0.00000000 +1                         0.1441
  H    -1.24000000 +1  -2.14774300 +1   0.00000000 +1                         0.1441
  H     1.24000000 +1  -2.14774300 +1   0.00000000 +1                         0.1441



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
