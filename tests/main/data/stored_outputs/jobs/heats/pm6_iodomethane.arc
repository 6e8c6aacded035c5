

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H3 I  =     5 atoms

PM6 1SCF
 iodomethane, PM6 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =          7.72936 KCAL/MOL =      32.33965 KJ/MOL
          TOTAL ENERGY            =       -412.03111 EV
          ELECTRONIC ENERGY       =       -819.72202 EV
          CORE-CORE REPULSION     =        407.69092 EV
          DIPOLE                  =          1.16108 DEBYE    POINT GROUP:       C3v
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =          9.886906 EV
          HOMO LUMO ENERGIES (EV) =         -9.887 -0.858
          MOLECULAR WEIGHT        =        141.935
          COSMO AREA              =         90.99 SQUARE ANGSTROMS
          COSMO VOLUME            =         76.12 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     4    I     2     2.66653
            H     3    H     5     1.79064
            H     3    I     2     1.42945
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF
 iodomethane, PM6 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.5010
  I     0.00000000 +1   0.00000000 +1   2.13200000 +1                        -0.0734
  H    -1.03382900 +1   0.00000000 +1  -0.32596500 +1                         0.1915
  H     0.51691500 +1   0.89532200 +1  -0.32596500 +1                         0.1915
  H     0.51691500 +1  -0.89532200 +1  -0.32596500 +1                         0.1915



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
            USS           I       -59.973232
            UPP           I       -56.459835
            UDD           I       -28.822603
            BETAS         I       -30.522481
            BETAP         I        -5.942120
            BETAD         I        -7.676107
            ZS            I         4.498653
            ZP            I         1.917072
            ZD            I         1.875175
            ZSN           I         9.135244
            ZPN           I         6.888191
            ZDN           I         3.791523
            GSS           I         7.234759
            GSP           I         9.154406
            GPP           I         9.877466
            GP2           I         8.035916
            HSP           I         5.004215
            FN11          I        -0.035519
            FN21          I         1.744389
            FN31          I         1.223844
            ALPB_H        I         2.139913
            XFAC_H        I         0.981898
            ALPB_C        I         2.068710
            XFAC_C        I         0.810156
            ALPB_I        I         1.519925
            XFAC_I        I         0.510542
