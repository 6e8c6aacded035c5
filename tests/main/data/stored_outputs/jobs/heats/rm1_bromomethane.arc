

                     SUMMARY OF RM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H3 Br  =     5 atoms

RM1 1SCF
 bromomethane, RM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -7.39766 KCAL/MOL =     -30.95182 KJ/MOL
          TOTAL ENERGY            =       -526.53473 EV
          ELECTRONIC ENERGY       =       -975.36872 EV
          CORE-CORE REPULSION     =        448.83399 EV
          DIPOLE                  =          1.57473 DEBYE    POINT GROUP:       C3v
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         10.494791 EV
          HOMO LUMO ENERGIES (EV) =        -10.495  0.399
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
RM1 1SCF
 bromomethane, RM1 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.1334
 Br     0.00000000 +1   0.00000000 +1   1.93400000 +1                        -0.1406
  H    -1.03840100 +1   0.00000000 +1  -0.33139600 +1                         0.0913
  H     0.51920100 +1   0.89928200 +1  -0.33139600 +1                         0.0913
  H     0.51920100 +1  -0.89928200 +1  -0.33139600 +1                         0.0913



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
            USS           BR     -113.483982
            UPP           BR      -76.187200
            BETAS         BR       -1.341398
            BETAP         BR       -8.202260
            ZS            BR        5.731572
            ZP            BR        2.031476
            ALP           BR        2.867105
            GSS           BR       17.115631
            GSP           BR       15.624192
            GPP           BR       10.735463
            GP2           BR        8.860562
            HSP           BR        2.235128
            FN11          BR        0.986899
            FN21          BR        4.284842
            FN31          BR        2.000197
            FN12          BR       -0.927312
            FN22          BR        4.540059
            FN32          BR        2.016177
            ALPB_H        BR        0.000000
            XFAC_H        BR        0.000000
            ALPB_C        BR        0.000000
            XFAC_C        BR        0.000000
            ALPB_BR       BR        0.000000
            XFAC_BR       BR        0.000000
