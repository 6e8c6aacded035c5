

                     SUMMARY OF RM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H N  =     3 atoms

RM1 1SCF
 hydrogen_cyanide, RM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         30.54335 KCAL/MOL =     127.79338 KJ/MOL
          TOTAL ENERGY            =       -348.16118 EV
          ELECTRONIC ENERGY       =       -615.26615 EV
          CORE-CORE REPULSION     =        267.10497 EV
          DIPOLE                  =          2.58105 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          5
          IONIZATION POTENTIAL    =         13.666855 EV
          HOMO LUMO ENERGIES (EV) =        -13.667  1.674
          MOLECULAR WEIGHT        =         27.026
          COSMO AREA              =         61.16 SQUARE ANGSTROMS
          COSMO VOLUME            =         43.48 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    N     2     2.22100
            H     3    N     2     0.00000
            C     1    N     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
RM1 1SCF
 hydrogen_cyanide, RM1 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0608
  N     0.00000000 +1   0.00000000 +1   1.15600000 +1                        -0.1436
  H    -0.00000000 +1   0.00000000 +1  -1.06500000 +1                         0.2044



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
            USS           N       -70.851237
            UPP           N       -57.977309
            BETAS         N       -20.871246
            BETAP         N       -16.671719
            ZS            N         2.374472
            ZP            N         1.978126
            ALP           N         2.964225
            GSS           N        13.087362
            GSP           N        13.212268
            GPP           N        13.699243
            GP2           N        11.941040
            HSP           N         5.000008
            FN11          N         0.060734
            FN21          N         4.588929
            FN31          N         1.378739
            FN12          N         0.024386
            FN22          N         4.627305
            FN32          N         2.083707
            FN13          N        -0.022834
            FN23          N         2.052747
            FN33          N         1.867638
            ALPB_H        N         0.000000
            XFAC_H        N         0.000000
            ALPB_C        N         0.000000
            XFAC_C        N         0.000000
            ALPB_N        N         0.000000
            XFAC_N        N         0.000000
