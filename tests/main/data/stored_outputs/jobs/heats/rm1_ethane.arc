

                     SUMMARY OF RM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C2 H6  =     8 atoms

RM1 1SCF
 ethane, RM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -17.29583 KCAL/MOL =     -72.36573 KJ/MOL
          TOTAL ENERGY            =       -336.62592 EV
          ELECTRONIC ENERGY       =       -942.96208 EV
          CORE-CORE REPULSION     =        606.33617 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D3d
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         11.739124 EV
          HOMO LUMO ENERGIES (EV) =        -11.739  4.420
          MOLECULAR WEIGHT        =         30.069
          COSMO AREA              =         75.98 SQUARE ANGSTROMS
          COSMO VOLUME            =         57.50 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     6    H     3     3.09021
            H     4    H     8     2.89894
            H     5    H     7     2.80137
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
RM1 1SCF
 ethane, RM1 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.1674
  C     0.00000000 +1   0.00000000 +1   1.53000000 +1                        -0.1674
  H    -1.01996200 +1   0.00000000 +1  -0.39561700 +1                         0.0558
  H     0.50998100 +1   0.88331300 +1  -0.39561700 +1                         0.0558
  H     0.50998100 +1  -0.88331300 +1  -0.39561700 +1                         0.0558
  H     1.01996200 +1  -0.00000000 +1   1.92561700 +1                         0.0558
  H    -0.50998100 +1   0.88331300 +1   1.92561700 +1                         0.0558
  H    -0.50998100 +1  -0.88331300 +1   1.92561700 +1                         0.0558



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
