

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H2 O  =     4 atoms

AM1 1SCF C.I.=2 MICROS=4 MECI
 microstates of formaldehyde, given in reverse order
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -30.87919 KCAL/MOL =    -129.19855 KJ/MOL
          TOTAL ENERGY            =       -475.55916 EV  STATE:   1 SINGLET A1
          ELECTRONIC ENERGY       =       -867.76528 EV
          CORE-CORE REPULSION     =        392.20612 EV
          DIPOLE                  =          2.29271 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          6
          CONFIGURATION INTERACTION WAS USED
          IONIZATION POTENTIAL    =         10.813203 EV
          HOMO LUMO ENERGIES (EV) =        -10.813  0.834
          MOLECULAR WEIGHT        =         30.026
          COSMO AREA              =         60.80 SQUARE ANGSTROMS
          COSMO VOLUME            =         42.69 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    O     2     2.00412
            H     4    O     2     1.66038
            C     1    O     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF C.I.=2 MICROS=4 MECI
 microstates of formaldehyde, given in reverse order
 x
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.1411
  O     1.22000000 +1   0.00000000 +1   0.00000000 +1                        -0.2788
  H    -0.55000000 +1   0.94000000 +1   0.00000000 +1                         0.0689
  H    -0.55000000 +1  -0.94000000 +1   0.00000000 +1                         0.0689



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
            USS           O       -97.830000
            UPP           O       -78.262380
            BETAS         O       -29.272773
            BETAP         O       -29.272773
            ZS            O         3.108032
            ZP            O         2.524039
            ALP           O         4.455371
            GSS           O        15.420000
            GSP           O        14.480000
            GPP           O        14.520000
            GP2           O        12.980000
            HSP           O         3.940000
            FN11          O         0.280962
            FN21          O         5.000000
            FN31          O         0.847918
            FN12          O         0.081430
            FN22          O         7.000000
            FN32          O         1.445071
            ALPB_H        O         0.000000
            XFAC_H        O         0.000000
            ALPB_C        O         0.000000
            XFAC_C        O         0.000000
            ALPB_O        O         0.000000
            XFAC_O        O         0.000000
