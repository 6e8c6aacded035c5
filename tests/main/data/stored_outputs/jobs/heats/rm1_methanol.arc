

                     SUMMARY OF RM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H4 O  =     6 atoms

RM1 1SCF
 methanol, RM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -48.71972 KCAL/MOL =    -203.84330 KJ/MOL
          TOTAL ENERGY            =       -498.89375 EV
          ELECTRONIC ENERGY       =      -1068.10623 EV
          CORE-CORE REPULSION     =        569.21248 EV
          DIPOLE                  =          1.69603 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         11.023697 EV
          HOMO LUMO ENERGIES (EV) =        -11.024  3.600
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
RM1 1SCF
 methanol, RM1 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0084
  O     0.00000000 +1   0.00000000 +1   1.42700000 +1                        -0.3374
  H     0.90445800 +1   0.00000000 +1   1.73666500 +1                         0.1922
  H    -1.02802400 +1  -0.00000000 +1  -0.37417000 +1                         0.0810
  H     0.51401200 +1  -0.89029500 +1  -0.37417000 +1                         0.0364
  H     0.51401200 +1   0.89029500 +1  -0.37417000 +1                         0.0364



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.960677
            BETAS         H        -5.765445
            ZS            H         1.082674
            ALP           H         3.068360
            GSS           H        13.983213
            FN11          H         0.102889
            FN21          H         5.901723
            FN31          H         1.175012
            FN12          H         0.064575
            FN22          H         6.417857
            FN32          H         1.938445
            FN13          H        -0.035674
            FN23          H         2.804731
            FN33          H         1.636552
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
            USS           C       -51.725560
            UPP           C       -39.407289
            BETAS         C       -15.459324
            BETAP         C        -8.236086
            ZS            C         1.850188
            ZP            C         1.768301
            ALP           C         2.792821
            GSS           C        13.053124
            GSP           C        11.334794
            GPP           C        10.951137
            GP2           C         9.723951
            HSP           C         1.552151
            FN11          C         0.074623
            FN21          C         5.739216
            FN31          C         1.043970
            FN12          C         0.011770
            FN22          C         6.924017
            FN32          C         1.661596
            FN13          C         0.037207
            FN23          C         6.261589
            FN33          C         1.631587
            FN14          C        -0.002707
            FN24          C         9.000037
            FN34          C         2.795579
            ALPB_H        C         0.000000
            XFAC_H        C         0.000000
            ALPB_C        C         0.000000
            XFAC_C        C         0.000000
            USS           O       -96.949481
            UPP           O       -77.890930
            BETAS         O       -29.851012
            BETAP         O       -29.151013
            ZS            O         3.179369
            ZP            O         2.553619
            ALP           O         4.171967
            GSS           O        14.002428
            GSP           O        14.956250
            GPP           O        14.145151
            GP2           O        12.703255
            HSP           O         3.932172
            FN11          O         0.230935
            FN21          O         5.218287
            FN31          O         0.903636
            FN12          O         0.058599
            FN22          O         7.429329
            FN32          O         1.517546
            ALPB_H        O         0.000000
            XFAC_H        O         0.000000
            ALPB_C        O         0.000000
            XFAC_C        O         0.000000
            ALPB_O        O         0.000000
            XFAC_O        O         0.000000
