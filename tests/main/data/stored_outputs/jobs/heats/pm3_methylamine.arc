

                     SUMMARY OF PM3 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H5 N  =     7 atoms

PM3 1SCF
 methylamine, PM3 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -3.10220 KCAL/MOL =     -12.97961 KJ/MOL
          TOTAL ENERGY            =       -357.95226 EV
          ELECTRONIC ENERGY       =       -943.01027 EV
          CORE-CORE REPULSION     =        585.05801 EV
          DIPOLE                  =          1.49317 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =          9.626011 EV
          HOMO LUMO ENERGIES (EV) =         -9.626  3.188
          MOLECULAR WEIGHT        =         31.057
          COSMO AREA              =         70.48 SQUARE ANGSTROMS
          COSMO VOLUME            =         51.58 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     7    H     3     2.93369
            H     4    H     6     2.73553
            N     2    H     5     1.75048
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM3 1SCF
 methylamine, PM3 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.1077
  N     0.00000000 +1   0.00000000 +1   1.47100000 +1                        -0.0258
  H     0.94726800 +1   0.00000000 +1   1.82140500 +1                         0.0117
  H    -0.27853500 +1   0.90539200 +1   1.82140500 +1                         0.0119
  H     0.54424700 +1   0.83806600 +1  -0.44282000 +1                         0.0146
  H     0.47192500 +1  -0.92620600 +1  -0.33775600 +1                         0.0470
  H    -1.03808000 +1   0.05440300 +1  -0.33775600 +1                         0.0482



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
            USS           N       -49.335672
            UPP           N       -47.509736
            BETAS         N       -14.062521
            BETAP         N       -20.043848
            ZS            N         2.028094
            ZP            N         2.313728
            ALP           N         2.830545
            GSS           N        11.904787
            GSP           N         7.348565
            GPP           N        11.754672
            GP2           N        10.807277
            HSP           N         1.136713
            FN11          N         1.501674
            FN21          N         5.901148
            FN31          N         1.710740
            FN12          N        -1.505772
            FN22          N         6.004658
            FN32          N         1.716149
            ALPB_H        N         0.000000
            XFAC_H        N         0.000000
            ALPB_C        N         0.000000
            XFAC_C        N         0.000000
            ALPB_N        N         0.000000
            XFAC_N        N         0.000000
