

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H3 Br  =     5 atoms

AM1 1SCF
 bromomethane, AM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -5.57153 KCAL/MOL =     -23.31126 KJ/MOL
          TOTAL ENERGY            =       -522.90902 EV
          ELECTRONIC ENERGY       =       -963.10530 EV
          CORE-CORE REPULSION     =        440.19629 EV
          DIPOLE                  =          1.53810 DEBYE    POINT GROUP:       C3v
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         10.824162 EV
          HOMO LUMO ENERGIES (EV) =        -10.824  0.789
          MOLECULAR WEIGHT        =         94.939
          COSMO AREA              =         82.68 SQUARE ANGSTROMS
          COSMO VOLUME            =         65.98 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     4   Br     2     2.49205
            H     5    H     3     1.79856
           Br     2    H     3     1.41594
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF
 bromomethane, AM1 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.2674
 Br     0.00000000 +1   0.00000000 +1   1.93400000 +1                        -0.0545
  H    -1.03840100 +1   0.00000000 +1  -0.33139600 +1                         0.1073
  H     0.51920100 +1   0.89928200 +1  -0.33139600 +1                         0.1073
  H     0.51920100 +1  -0.89928200 +1  -0.33139600 +1                         0.1073



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.396427
            BETAS         H        -6.173787
            ZS            H         1.188078
            ALP           H         2.882324
            GSS           H        12.848000
            FN11          H         0.122796
            FN21          H         5.000000
            FN31          H         1.200000
            FN12          H         0.005090
            FN22          H         5.000000
            FN32          H         1.800000
            FN13          H        -0.018336
            FN23          H         2.000000
            FN33          H         2.100000
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
            USS           C       -52.028658
            UPP           C       -39.614239
            BETAS         C       -15.715783
            BETAP         C        -7.719283
            ZS            C         1.808665
            ZP            C         1.685116
            ALP           C         2.648274
            GSS           C        12.230000
            GSP           C        11.470000
            GPP           C        11.080000
            GP2           C         9.840000
            HSP           C         2.430000
            FN11          C         0.011355
            FN21          C         5.000000
            FN31          C         1.600000
            FN12          C         0.045924
            FN22          C         5.000000
            FN32          C         1.850000
            FN13          C        -0.020061
            FN23          C         5.000000
            FN33          C         2.050000
            FN14          C        -0.001260
            FN24          C         5.000000
            FN34          C         2.650000
            ALPB_H        C         0.000000
            XFAC_H        C         0.000000
            ALPB_C        C         0.000000
            XFAC_C        C         0.000000
            USS           BR     -104.656063
            UPP           BR      -74.930052
            BETAS         BR      -19.399880
            BETAP         BR       -8.957195
            ZS            BR        3.064133
            ZP            BR        2.038333
            ALP           BR        2.576546
            GSS           BR       15.036440
            GSP           BR       13.034682
            GPP           BR       11.276325
            GP2           BR        9.854425
            HSP           BR        2.455868
            FN11          BR        0.066685
            FN21          BR        4.000000
            FN31          BR        1.500000
            FN12          BR        0.025568
            FN22          BR        4.000000
            FN32          BR        2.300000
            ALPB_H        BR        0.000000
            XFAC_H        BR        0.000000
            ALPB_C        BR        0.000000
            XFAC_C        BR        0.000000
            ALPB_BR       BR        0.000000
            XFAC_BR       BR        0.000000
