

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C8 H16  =    24 atoms

PM6 1SCF VORLAN
 polyethylene, a cell of 8 CH2 (nearest images, stored integrals)



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -35.60065 KCAL/MOL =    -148.95312 KJ/MOL
          TOTAL ENERGY            =      -1198.54148 EV
          ELECTRONIC ENERGY       =     -15172.04817 EV
          CORE-CORE REPULSION     =      13973.50670 EV
          NO. OF FILLED LEVELS    =         24
          MOLECULAR WEIGHT        =        112.214

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H    23    H     3     9.30721
            H     5    H    21     4.51174
            H     2    H    18     2.70832
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF VORLAN
 polyethylene, a cell of 8 CH2 (nearest images, stored integrals)

  C     0.00000000 +1   0.43000000 +1   0.00000000 +1                        -0.2663
  H     0.00000000 +1   1.06000000 +1   0.88000000 +1                         0.1331
  H     0.00000000 +1   1.06000000 +1  -0.88000000 +1                         0.1331
  C     1.27000000 +1  -0.43000000 +1   0.00000000 +1                        -0.2663
  H     1.27000000 +1  -1.06000000 +1   0.88000000 +1                         0.1331
  H     1.27000000 +1  -1.06000000 +1  -0.88000000 +1                         0.1331
  C     2.54000000 +1   0.43000000 +1   0.00000000 +1                        -0.2662
  H     2.54000000 +1   1.06000000 +1   0.88000000 +1                         0.1331
  H     2.54000000 +1   1.06000000 +1  -0.88000000 +1                         0.1331
  C     3.81000000 +1  -0.43000000 +1   0.00000000 +1                        -0.2663
  H     3.81000000 +1  -1.06000000 +1   0.88000000 +1                         0.1331
  H     3.81000000 +1  -1.06000000 +1  -0.88000000 +1                         0.1331
  C     5.08000000 +1   0.43000000 +1   0.00000000 +1                        -0.2663
  H     5.08000000 +1   1.06000000 +1   0.88000000 +1                         0.1331
  H     5.08000000 +1   1.06000000 +1  -0.88000000 +1                         0.1331
  C     6.35000000 +1  -0.43000000 +1   0.00000000 +1                        -0.2663
  H     6.35000000 +1  -1.06000000 +1   0.88000000 +1                         0.1331
  H     6.35000000 +1  -1.06000000 +1  -0.88000000 +1                         0.1331
  C     7.62000000 +1   0.43000000 +1   0.00000000 +1                        -0.2663
  H     7.62000000 +1   1.06000000 +1   0.88000000 +1                         0.1331
  H     7.62000000 +1   1.06000000 +1  -0.88000000 +1                         0.1331
  C     8.89000000 +1  -0.43000000 +1   0.00000000 +1                        -0.2663
  H     8.89000000 +1  -1.06000000 +1   0.88000000 +1                         0.1331
  H     8.89000000 +1  -1.06000000 +1  -0.88000000 +1                         0.1331
 Tv    10.16000000 +0   0.00000000 +0   0.00000000 +0



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.246958
            BETAS         H        -8.352984
            ZS            H         1.268641
            GSS           H        14.448686
            FN11          H         0.024184
            FN21          H         3.055953
            FN31          H         1.786011
            ALPB_H        H         3.540942
            XFAC_H        H         2.243587
            USS           C       -51.089653
            UPP           C       -39.937920
            BETAS         C       -15.385236
            BETAP         C        -7.471929
            ZS            C         2.047558
            ZP            C         1.702841
            GSS           C        13.335519
            GSP           C        11.528134
            GPP           C        10.778326
            GP2           C         9.486212
            HSP           C         0.717322
            FN11          C         0.046302
            FN21          C         2.100206
            FN31          C         1.333959
            ALPB_H        C         1.027806
            XFAC_H        C         0.216506
            ALPB_C        C         2.613713
            XFAC_C        C         0.813510
