

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C2 H5 N O  =     9 atoms

PM6 EPS=78.4 COSWRT
 Acetamide optimised in water (dielectric constant 78.4)
  the solvation energy is in the heat; acetamide_water.cos holds the surface


    GEOMETRY OPTIMISED USING EIGENVECTOR FOLLOWING (EF).
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -67.19681 KCAL/MOL =    -281.15145 KJ/MOL
          TOTAL ENERGY            =       -785.23120 EV
          ELECTRONIC ENERGY       =       -795.64900 EV
          CORE-CORE REPULSION     =         10.41779 EV
          DIELECTRIC ENERGY       =         -0.75046 EV
          GRADIENT NORM           =          0.73855
          DIPOLE                  =          6.06188 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =         12
          IONIZATION POTENTIAL    =         10.786850 EV
          HOMO LUMO ENERGIES (EV) =        -10.787  0.776
          MOLECULAR WEIGHT        =         59.067
          COSMO AREA              =         95.85 SQUARE ANGSTROMS
          COSMO VOLUME            =         78.11 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     9    H     6     4.08383
            O     4    H     8     3.04851
            H     9    H     7     1.71790
          SCF CALCULATIONS        =         23
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 EPS=78.4 COSWRT
 Acetamide optimised in water (dielectric constant 78.4)
  the solvation energy is in the heat; acetamide_water.cos holds the surface
  C     0.98573585 +1  -0.07957156 +1   0.02397426 +1                        -0.6293
  C     2.47579126 +1  -0.06255220 +1   0.03332070 +1                         0.6765
  N     3.14055628 +1  -1.12933839 +1  -0.52157581 +1                        -0.5503
  O     3.13778954 +1   0.87969168 +1   0.50533499 +1                        -0.7359
  H     0.53995124 +1  -0.98113845 +1  -0.42502961 +1                         0.2065
  H     0.57622060 +1   0.78089112 +1  -0.53330837 +1                         0.2165
  H     0.57792293 +1  -0.00695995 +1   1.04781654 +1                         0.2174
  H     2.66943657 +1  -1.94685565 +1  -0.89774585 +1                         0.3037
  H     4.15447971 +1  -1.18700208 +1  -0.49986192 +1                         0.2948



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
