

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C2 H5 N O2  =    10 atoms

PM6 VORLAN EPS=78.4
 glycine optimised in water, localized orbitals



    GEOMETRY OPTIMISED USING EIGENVECTOR FOLLOWING (EF).
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =       -104.89392 KCAL/MOL =    -438.87615 KJ/MOL
          TOTAL ENERGY            =      -1076.57585 EV
          ELECTRONIC ENERGY       =      -3398.72680 EV
          CORE-CORE REPULSION     =       2322.28479 EV
          DIELECTRIC ENERGY       =         -0.57284 EV
          GRADIENT NORM           =          0.88389
          DIPOLE                  =          1.78599 DEBYE
          NO. OF FILLED LEVELS    =         15
          MOLECULAR WEIGHT        =         75.067
          COSMO AREA              =        107.08 SQUARE ANGSTROMS
          COSMO VOLUME            =         90.77 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     9    H     6     4.68564
            O     4    H     8     3.11029
            H    10    H     7     2.46040
          SCF CALCULATIONS        =         24
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 VORLAN EPS=78.4
 glycine optimised in water, localized orbitals

  N    -1.99166872 +1   0.24564934 +1  -0.00270745 +1                        -0.5149
  C    -0.55841146 +1   0.59877498 +1   0.00238858 +1                        -0.2699
  C     0.38161642 +1  -0.58562172 +1   0.00041404 +1                         0.6410
  O     0.11512232 +1  -1.77322190 +1   0.00388707 +1                        -0.6077
  O     1.67691639 +1  -0.16913973 +1  -0.00492884 +1                        -0.5390
  H     2.35342045 +1  -0.92227572 +1   0.00013715 +1                         0.3839
  H    -0.33039575 +1   1.24217621 +1   0.89426087 +1                         0.2130
  H    -0.32671805 +1   1.24790702 +1  -0.88416594 +1                         0.2133
  H    -2.22193976 +1  -0.32609155 +1   0.81612507 +1                         0.2413
  H    -2.21644885 +1  -0.32678721 +1  -0.82178830 +1                         0.2389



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
            USS           N       -57.784823
            UPP           N       -49.893036
            BETAS         N       -17.979377
            BETAP         N       -15.055017
            ZS            N         2.380406
            ZP            N         1.999246
            GSS           N        12.357026
            GSP           N         9.636190
            GPP           N        12.570756
            GP2           N        10.576425
            HSP           N         2.871545
            FN11          N        -0.001436
            FN21          N         0.495196
            FN31          N         1.704857
            ALPB_H        N         0.969406
            XFAC_H        N         0.175506
            ALPB_C        N         2.686108
            XFAC_C        N         0.859949
            ALPB_N        N         2.574502
            XFAC_N        N         0.675313
            USS           O       -91.678761
            UPP           O       -70.460949
            BETAS         O       -65.635137
            BETAP         O       -21.622604
            ZS            O         5.421751
            ZP            O         2.270960
            GSS           O        11.304042
            GSP           O        15.807424
            GPP           O        13.618205
            GP2           O        10.332765
            HSP           O         5.010801
            FN11          O        -0.017771
            FN21          O         3.058310
            FN31          O         1.896435
            ALPB_H        O         1.260942
            XFAC_H        O         0.192295
            ALPB_C        O         2.889607
            XFAC_C        O         0.990211
            ALPB_N        O         2.784292
            XFAC_N        O         0.764756
            ALPB_O        O         2.623998
            XFAC_O        O         0.535112
