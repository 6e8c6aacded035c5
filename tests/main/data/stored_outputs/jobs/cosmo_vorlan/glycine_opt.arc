

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C2 H5 N O2  =    10 atoms

PM6 VORLAN EPS=78.4
 glycine optimised in water, localized orbitals



    GEOMETRY OPTIMISED USING EIGENVECTOR FOLLOWING (EF).
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =       -104.89744 KCAL/MOL =    -438.89089 KJ/MOL
          TOTAL ENERGY            =      -1076.57600 EV
          ELECTRONIC ENERGY       =      -3398.63569 EV
          CORE-CORE REPULSION     =       2322.18849 EV
          DIELECTRIC ENERGY       =         -0.57299 EV
          GRADIENT NORM           =          0.86430
          DIPOLE                  =          1.78897 DEBYE
          NO. OF FILLED LEVELS    =         15
          MOLECULAR WEIGHT        =         75.067
          COSMO AREA              =        107.05 SQUARE ANGSTROMS
          COSMO VOLUME            =         90.75 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     9    H     6     4.68432
            O     4    H     8     3.10900
            H    10    H     7     2.45575
          SCF CALCULATIONS        =         23
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 VORLAN EPS=78.4
 glycine optimised in water, localized orbitals

  N    -1.99155023 +1   0.24516237 +1  -0.00076210 +1                        -0.5151
  C    -0.55826708 +1   0.59899474 +1   0.00076247 +1                        -0.2700
  C     0.38164342 +1  -0.58558170 +1  -0.00064756 +1                         0.6411
  O     0.11527475 +1  -1.77334375 +1  -0.00007633 +1                        -0.6079
  O     1.67695057 +1  -0.16948603 +1  -0.00143935 +1                        -0.5389
  H     2.35325050 +1  -0.92277411 +1   0.00373340 +1                         0.3839
  H    -0.32958472 +1   1.24622352 +1   0.89007612 +1                         0.2132
  H    -0.32887022 +1   1.24723758 +1  -0.88716727 +1                         0.2134
  H    -2.22042523 +1  -0.32429599 +1   0.81994183 +1                         0.2414
  H    -2.21822912 +1  -0.32867850 +1  -0.81810103 +1                         0.2389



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
