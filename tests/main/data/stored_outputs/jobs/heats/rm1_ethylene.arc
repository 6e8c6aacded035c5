

                     SUMMARY OF RM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C2 H4  =     6 atoms

RM1 1SCF
 ethylene, RM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         15.38270 KCAL/MOL =      64.36120 KJ/MOL
          TOTAL ENERGY            =       -306.76877 EV
          ELECTRONIC ENERGY       =       -745.91776 EV
          CORE-CORE REPULSION     =        439.14899 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D2h
          NO. OF FILLED LEVELS    =          6
          IONIZATION POTENTIAL    =         10.296223 EV
          HOMO LUMO ENERGIES (EV) =        -10.296  1.536
          MOLECULAR WEIGHT        =         28.054
          COSMO AREA              =         71.45 SQUARE ANGSTROMS
          COSMO VOLUME            =         53.16 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     5    H     4     3.08425
            H     3    H     6     2.96459
            C     1    C     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
RM1 1SCF
 ethylene, RM1 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.1791
  C     0.00000000 +1   0.00000000 +1   1.33500000 +1                        -0.1791
  H    -0.92794200 +1   0.00000000 +1  -0.56419800 +1                         0.0895
  H     0.92794200 +1   0.00000000 +1  -0.56419800 +1                         0.0895
  H    -0.92794200 +1   0.00000000 +1   1.89919800 +1                         0.0895
  H     0.92794200 +1  -0.00000000 +1   1.89919800 +1                         0.0895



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
