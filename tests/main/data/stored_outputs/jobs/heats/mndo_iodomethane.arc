

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H3 I  =     5 atoms

MNDO 1SCF
 iodomethane, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =          5.49826 KCAL/MOL =      23.00472 KJ/MOL
          TOTAL ENERGY            =       -511.87453 EV
          ELECTRONIC ENERGY       =       -933.45010 EV
          CORE-CORE REPULSION     =        421.57557 EV
          DIPOLE                  =          1.70912 DEBYE    POINT GROUP:       C3v
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         10.731847 EV
          HOMO LUMO ENERGIES (EV) =        -10.732  0.209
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
MNDO 1SCF
 iodomethane, MNDO single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0468
  I     0.00000000 +1   0.00000000 +1   2.13200000 +1                        -0.0306
  H    -1.03382900 +1   0.00000000 +1  -0.32596500 +1                         0.0258
  H     0.51691500 +1   0.89532200 +1  -0.32596500 +1                         0.0258
  H     0.51691500 +1  -0.89532200 +1  -0.32596500 +1                         0.0258



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.906276
            BETAS         H        -6.989064
            ZS            H         1.331967
            ALP           H         2.544134
            GSS           H        12.848000
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
            USS           C       -52.279745
            UPP           C       -39.205558
            BETAS         C       -18.985044
            BETAP         C        -7.934122
            ZS            C         1.787537
            ZP            C         1.787537
            ALP           C         2.546380
            GSS           C        12.230000
            GSP           C        11.470000
            GPP           C        11.080000
            GP2           C         9.840000
            HSP           C         2.430000
            ALPB_H        C         0.000000
            XFAC_H        C         0.000000
            ALPB_C        C         0.000000
            XFAC_C        C         0.000000
            USS           I      -100.003054
            UPP           I       -74.611469
            BETAS         I        -7.414451
            BETAP         I        -6.196781
            ZS            I         2.272961
            ZP            I         2.169498
            ALP           I         2.207320
            GSS           I        15.040449
            GSP           I        13.056558
            GPP           I        11.147784
            GP2           I         9.914091
            HSP           I         2.456382
            ALPB_H        I         0.000000
            XFAC_H        I         0.000000
            ALPB_C        I         0.000000
            XFAC_C        I         0.000000
            ALPB_I        I         0.000000
            XFAC_I        I         0.000000
