

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H3 Cb  =     5 atoms

PM6 1SCF ENPART
 Methyl capped by a bond atom: no resonance energy in its pairs



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        502.60319 KCAL/MOL =    2102.89176 KJ/MOL
          TOTAL ENERGY            =       -150.31245 EV
          ELECTRONIC ENERGY       =       -358.05748 EV
          CORE-CORE REPULSION     =        207.74503 EV
          DIPOLE                  =          6.02169 DEBYE    POINT GROUP:       C3v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =          8.211263 EV
          HOMO LUMO ENERGIES (EV) =         -8.211  8.443
          MOLECULAR WEIGHT        =         16.043
          COSMO AREA              =         96.02 SQUARE ANGSTROMS
          COSMO VOLUME            =         85.58 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
           Cb     5    H     2     2.33170
            H     4    H     3     1.77512
            H     3    H     2     1.38084
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF ENPART
 Methyl capped by a bond atom: no resonance energy in its pairs

  C     0.00000000 +0   0.00000000 +0   0.00000000 +0                        -1.4950
  H     0.62760000 +0   0.62760000 +0   0.62760000 +0                         0.1650
  H    -0.62760000 +0  -0.62760000 +0   0.62760000 +0                         0.1650
  H    -0.62760000 +0   0.62760000 +0  -0.62760000 +0                         0.1650
 Cb     1.00000000 +0  -1.00000000 +0  -1.00000000 +0                         1.0000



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
