

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H3 Cl  =     5 atoms

AM1 1SCF
 chloromethane, AM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -17.89350 KCAL/MOL =     -74.86639 KJ/MOL
          TOTAL ENERGY            =       -543.42514 EV
          ELECTRONIC ENERGY       =      -1000.83655 EV
          CORE-CORE REPULSION     =        457.41141 EV
          DIPOLE                  =          1.65646 DEBYE    POINT GROUP:       C3v
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         11.415255 EV
          HOMO LUMO ENERGIES (EV) =        -11.415  1.378
          MOLECULAR WEIGHT        =         50.488
          COSMO AREA              =         77.26 SQUARE ANGSTROMS
          COSMO VOLUME            =         59.69 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3   Cl     2     2.36426
            H     4    H     5     1.79349
           Cl     2    H     4     1.39632
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF
 chloromethane, AM1 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.1585
 Cl     0.00000000 +1   0.00000000 +1   1.78500000 +1                        -0.1338
  H    -1.03547000 +1   0.00000000 +1  -0.34044500 +1                         0.0974
  H     0.51773500 +1   0.89674300 +1  -0.34044500 +1                         0.0974
  H     0.51773500 +1  -0.89674300 +1  -0.34044500 +1                         0.0974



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
            USS           CL     -111.613948
            UPP           CL      -76.640107
            BETAS         CL      -24.594670
            BETAP         CL      -14.637216
            ZS            CL        3.631376
            ZP            CL        2.076799
            ALP           CL        2.919368
            GSS           CL       15.030000
            GSP           CL       13.160000
            GPP           CL       11.300000
            GP2           CL        9.970000
            HSP           CL        2.420000
            FN11          CL        0.094243
            FN21          CL        4.000000
            FN31          CL        1.300000
            FN12          CL        0.027168
            FN22          CL        4.000000
            FN32          CL        2.100000
            ALPB_H        CL        0.000000
            XFAC_H        CL        0.000000
            ALPB_C        CL        0.000000
            XFAC_C        CL        0.000000
            ALPB_CL       CL        0.000000
            XFAC_CL       CL        0.000000
