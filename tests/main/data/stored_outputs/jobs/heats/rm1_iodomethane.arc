

                     SUMMARY OF RM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H3 I  =     5 atoms

RM1 1SCF
 iodomethane, RM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =          7.00769 KCAL/MOL =      29.32019 KJ/MOL
          TOTAL ENERGY            =       -417.23391 EV
          ELECTRONIC ENERGY       =       -847.41950 EV
          CORE-CORE REPULSION     =        430.18559 EV
          DIPOLE                  =          2.08751 DEBYE    POINT GROUP:       C3v
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =          9.553299 EV
          HOMO LUMO ENERGIES (EV) =         -9.553 -0.116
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
RM1 1SCF
 iodomethane, RM1 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.2176
  I     0.00000000 +1   0.00000000 +1   2.13200000 +1                        -0.0534
  H    -1.03382900 +1   0.00000000 +1  -0.32596500 +1                         0.0903
  H     0.51691500 +1   0.89532200 +1  -0.32596500 +1                         0.0903
  H     0.51691500 +1  -0.89532200 +1  -0.32596500 +1                         0.0903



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
            USS           I       -74.899978
            UPP           I       -51.410238
            BETAS         I        -4.193162
            BETAP         I        -4.400384
            ZS            I         2.530038
            ZP            I         2.317387
            ALP           I         2.141571
            GSS           I        19.999741
            GSP           I         7.689577
            GPP           I         7.304883
            GP2           I         6.854246
            HSP           I         1.416029
            FN11          I        -0.081477
            FN21          I         1.560651
            FN31          I         2.000021
            FN12          I         0.059150
            FN22          I         5.761113
            FN32          I         2.204888
            ALPB_H        I         0.000000
            XFAC_H        I         0.000000
            ALPB_C        I         0.000000
            XFAC_C        I         0.000000
            ALPB_I        I         0.000000
            XFAC_I        I         0.000000
