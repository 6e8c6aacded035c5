

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C3 H6 O  =    10 atoms

PM6 EPS=78.4 GNORM=1
 acetone in water



    GEOMETRY OPTIMISED USING EIGENVECTOR FOLLOWING (EF).
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -62.74390 KCAL/MOL =    -262.52047 KJ/MOL
          TOTAL ENERGY            =       -741.30491 EV
          ELECTRONIC ENERGY       =       -792.34366 EV
          CORE-CORE REPULSION     =         51.03875 EV
          DIELECTRIC ENERGY       =         -0.49403 EV
          GRADIENT NORM           =          0.89762
          DIPOLE                  =          5.07419 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =         12
          IONIZATION POTENTIAL    =         10.854647 EV
          HOMO LUMO ENERGIES (EV) =        -10.855  0.399
          MOLECULAR WEIGHT        =         58.079
          COSMO AREA              =        101.33 SQUARE ANGSTROMS
          COSMO VOLUME            =         84.98 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     8    H     5     4.33000
            H    10    O     2     2.83022
            H     7    H     9     1.81130
          SCF CALCULATIONS        =         24
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 EPS=78.4 GNORM=1
 acetone in water

  C    -0.02220818 +1   0.01693493 +1   0.03896798 +1                         0.7072
  O    -0.02358815 +1   1.24377608 +1   0.02888270 +1                        -0.6493
  C     1.25265759 +1  -0.75396714 +1   0.03176500 +1                        -0.6701
  C    -1.29200939 +1  -0.76047034 +1   0.06139694 +1                        -0.6700
  H     2.14340449 +1  -0.10914016 +1   0.07100562 +1                         0.2054
  H     1.32223218 +1  -1.44615679 +1   0.88787789 +1                         0.2169
  H     1.35138177 +1  -1.38338948 +1  -0.86900246 +1                         0.2183
  H    -2.18606774 +1  -0.12067602 +1   0.00463712 +1                         0.2061
  H    -1.38642783 +1  -1.36195182 +1   0.98193717 +1                         0.2182
  H    -1.35478765 +1  -1.48015630 +1  -0.77257707 +1                         0.2172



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
            ALPB_O        O         2.623998
            XFAC_O        O         0.535112
