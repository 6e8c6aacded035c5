

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C3 H6 O  =    10 atoms

PM6 EPS=78.4 GNORM=1
 acetone in water



    GEOMETRY OPTIMISED USING EIGENVECTOR FOLLOWING (EF).
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -62.72287 KCAL/MOL =    -262.43248 KJ/MOL
          TOTAL ENERGY            =       -741.30400 EV
          ELECTRONIC ENERGY       =       -792.24500 EV
          CORE-CORE REPULSION     =         50.94100 EV
          DIELECTRIC ENERGY       =         -0.49177 EV
          GRADIENT NORM           =          0.78542
          DIPOLE                  =          5.05766 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =         12
          IONIZATION POTENTIAL    =         10.854506 EV
          HOMO LUMO ENERGIES (EV) =        -10.855  0.397
          MOLECULAR WEIGHT        =         58.079
          COSMO AREA              =        101.21 SQUARE ANGSTROMS
          COSMO VOLUME            =         84.87 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     8    H     5     4.32811
            H    10    O     2     2.82587
            H     7    H     9     1.80469
          SCF CALCULATIONS        =         23
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 EPS=78.4 GNORM=1
 acetone in water

  C    -0.02191450 +1   0.01421644 +1   0.03915004 +1                         0.7066
  O    -0.02357866 +1   1.24076880 +1   0.02960028 +1                        -0.6492
  C     1.25459594 +1  -0.75356754 +1   0.03232277 +1                        -0.6698
  C    -1.29435879 +1  -0.75960845 +1   0.06104202 +1                        -0.6692
  H     2.14245075 +1  -0.10406863 +1   0.06533189 +1                         0.2055
  H     1.32803006 +1  -1.44170171 +1   0.89110899 +1                         0.2171
  H     1.35434049 +1  -1.38354546 +1  -0.86813389 +1                         0.2181
  H    -2.18522674 +1  -0.11557787 +1   0.00491014 +1                         0.2061
  H    -1.39101657 +1  -1.36211875 +1   0.98065446 +1                         0.2181
  H    -1.35847541 +1  -1.47744701 +1  -0.77418104 +1                         0.2167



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
