

                     SUMMARY OF PM3 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H3 I  =     5 atoms

PM3 1SCF
 iodomethane, PM3 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         11.95736 KCAL/MOL =      50.02958 KJ/MOL
          TOTAL ENERGY            =       -453.54254 EV
          ELECTRONIC ENERGY       =       -870.31342 EV
          CORE-CORE REPULSION     =        416.77088 EV
          DIPOLE                  =          1.92197 DEBYE    POINT GROUP:       C3v
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =          9.489453 EV
          HOMO LUMO ENERGIES (EV) =         -9.489 -0.759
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
PM3 1SCF
 iodomethane, PM3 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0118
  I     0.00000000 +1   0.00000000 +1   2.13200000 +1                        -0.1554
  H    -1.03382900 +1   0.00000000 +1  -0.32596500 +1                         0.0557
  H     0.51691500 +1   0.89532200 +1  -0.32596500 +1                         0.0557
  H     0.51691500 +1  -0.89532200 +1  -0.32596500 +1                         0.0557



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -13.073321
            BETAS         H        -5.626512
            ZS            H         0.967807
            ALP           H         3.356386
            GSS           H        14.794208
            FN11          H         1.128750
            FN21          H         5.096282
            FN31          H         1.537465
            FN12          H        -1.060329
            FN22          H         6.003788
            FN32          H         1.570189
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
            USS           C       -47.270320
            UPP           C       -36.266918
            BETAS         C       -11.910015
            BETAP         C        -9.802755
            ZS            C         1.565085
            ZP            C         1.842345
            ALP           C         2.707807
            GSS           C        11.200708
            GSP           C        10.265027
            GPP           C        10.796292
            GP2           C         9.042566
            HSP           C         2.290980
            FN11          C         0.050107
            FN21          C         6.003165
            FN31          C         1.642214
            FN12          C         0.050733
            FN22          C         6.002979
            FN32          C         0.892488
            ALPB_H        C         0.000000
            XFAC_H        C         0.000000
            ALPB_C        C         0.000000
            XFAC_C        C         0.000000
            USS           I       -96.454037
            UPP           I       -61.091582
            BETAS         I       -14.494234
            BETAP         I        -5.894703
            ZS            I         7.001013
            ZP            I         2.454354
            ALP           I         1.990185
            GSS           I        13.631943
            GSP           I        14.990406
            GPP           I         7.288330
            GP2           I         5.966407
            HSP           I         2.630035
            FN11          I        -0.131481
            FN21          I         5.206417
            FN31          I         1.748824
            FN12          I        -0.036897
            FN22          I         6.010117
            FN32          I         2.710373
            ALPB_H        I         0.000000
            XFAC_H        I         0.000000
            ALPB_C        I         0.000000
            XFAC_C        I         0.000000
            ALPB_I        I         0.000000
            XFAC_I        I         0.000000
