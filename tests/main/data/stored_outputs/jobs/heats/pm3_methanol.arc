

                     SUMMARY OF PM3 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H4 O  =     6 atoms

PM3 1SCF
 methanol, PM3 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -50.70271 KCAL/MOL =    -212.14014 KJ/MOL
          TOTAL ENERGY            =       -474.09474 EV
          ELECTRONIC ENERGY       =      -1041.72997 EV
          CORE-CORE REPULSION     =        567.63522 EV
          DIPOLE                  =          1.53423 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         11.186825 EV
          HOMO LUMO ENERGIES (EV) =        -11.187  3.353
          MOLECULAR WEIGHT        =         32.042
          COSMO AREA              =         66.17 SQUARE ANGSTROMS
          COSMO VOLUME            =         47.34 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     4    H     3     2.86184
            O     2    H     5     1.82698
            O     2    H     6     1.55487
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM3 1SCF
 methanol, PM3 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.0740
  O     0.00000000 +1   0.00000000 +1   1.42700000 +1                        -0.3194
  H     0.90445800 +1   0.00000000 +1   1.73666500 +1                         0.1855
  H    -1.02802400 +1  -0.00000000 +1  -0.37417000 +1                         0.0452
  H     0.51401200 +1  -0.89029500 +1  -0.37417000 +1                         0.0074
  H     0.51401200 +1   0.89029500 +1  -0.37417000 +1                         0.0074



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
            USS           O       -86.993002
            UPP           O       -71.879580
            BETAS         O       -45.202651
            BETAP         O       -24.752515
            ZS            O         3.796544
            ZP            O         2.389402
            ALP           O         3.217102
            GSS           O        15.755760
            GSP           O        10.621160
            GPP           O        13.654016
            GP2           O        12.406095
            HSP           O         0.593883
            FN11          O        -1.131128
            FN21          O         6.002477
            FN31          O         1.607311
            FN12          O         1.137891
            FN22          O         5.950512
            FN32          O         1.598395
            ALPB_H        O         0.000000
            XFAC_H        O         0.000000
            ALPB_C        O         0.000000
            XFAC_C        O         0.000000
            ALPB_O        O         0.000000
            XFAC_O        O         0.000000
