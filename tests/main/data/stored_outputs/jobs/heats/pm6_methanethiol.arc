

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H4 S  =     6 atoms

PM6 1SCF
 methanethiol, PM6 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -3.01209 KCAL/MOL =     -12.60260 KJ/MOL
          TOTAL ENERGY            =       -351.39036 EV
          ELECTRONIC ENERGY       =       -842.34276 EV
          CORE-CORE REPULSION     =        490.95240 EV
          DIPOLE                  =          1.76036 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =          8.936351 EV
          HOMO LUMO ENERGIES (EV) =         -8.936  0.496
          MOLECULAR WEIGHT        =         48.108
          COSMO AREA              =         82.45 SQUARE ANGSTROMS
          COSMO VOLUME            =         65.61 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     4    H     3     3.31980
            S     2    H     6     2.11049
            H     5    H     6     1.61093
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF
 methanethiol, PM6 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.4944
  S     0.00000000 +1   0.00000000 +1   1.81900000 +1                        -0.1999
  H     1.32641800 +1   0.00000000 +1   1.97012600 +1                         0.1729
  H    -1.02520500 +1  -0.00000000 +1  -0.37314400 +1                         0.1805
  H     0.51260200 +1  -0.88785300 +1  -0.37314400 +1                         0.1705
  H     0.51260200 +1   0.88785300 +1  -0.37314400 +1                         0.1705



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
            USS           S       -47.530706
            UPP           S       -39.191045
            UDD           S       -46.306944
            BETAS         S       -13.827440
            BETAP         S        -7.664613
            BETAD         S        -9.986172
            ZS            S         2.192844
            ZP            S         1.841078
            ZD            S         3.109401
            ZSN           S         0.479722
            ZPN           S         1.015507
            ZDN           S         4.317470
            GSS           S         9.170350
            GSP           S         5.944296
            GPP           S         8.165473
            GP2           S         7.301878
            HSP           S         5.005404
            FN11          S        -0.036928
            FN21          S         1.795067
            FN31          S         2.082618
            ALPB_H        S         2.215975
            XFAC_H        S         0.849712
            ALPB_C        S         2.210305
            XFAC_C        S         0.666849
            ALPB_S        S         1.794556
            XFAC_S        S         0.473856
