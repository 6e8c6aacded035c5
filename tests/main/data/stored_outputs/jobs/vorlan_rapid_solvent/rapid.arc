

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H10 O5  =    15 atoms

PM6 VORLAN RAPID EPS=78.4
 one water re-optimised in a cluster of five in water, the others fixed



    GEOMETRY OPTIMISED USING EIGENVECTOR FOLLOWING (EF).
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =       -302.35994 KCAL/MOL =   -1265.07400 KJ/MOL
          TOTAL ENERGY            =      -1596.72446 EV
          ELECTRONIC ENERGY       =      -4492.10036 EV
          CORE-CORE REPULSION     =       2891.58915 EV
          DIELECTRIC ENERGY       =         -1.35700 EV
          GRADIENT NORM           =          0.99881
          WARNING -- GEOMETRY IS NOT AT A STATIONARY POINT

           For more information, see: https://karvo.invalid/manual/Warning_geometry.html

          DIPOLE                  =          5.96666 DEBYE
          NO. OF FILLED LEVELS    =         20
          MOLECULAR WEIGHT        =         90.074
          COSMO AREA              =        169.15 SQUARE ANGSTROMS
          COSMO VOLUME            =        150.24 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H    15    H    12     6.93612
            H     5    H     9     5.75827
            H     2    H     6     3.81515
          SCF CALCULATIONS        =         22
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 VORLAN RAPID EPS=78.4
 one water re-optimised in a cluster of five in water, the others fixed

  O     0.18425898 +1   0.41704107 +1   0.07482962 +1                        -0.6751
  H     0.80882431 +1   0.34873926 +1  -0.65239242 +1                         0.3388
  H    -0.22682524 +1  -0.44909557 +1   0.15315183 +1                         0.3351
  O    -3.10000000 +0   0.00000000 +0   0.00000000 +0                        -0.6789
  H    -3.03201900 +0   0.60980200 +0   0.73832300 +0                         0.3393
  H    -3.16798300 +0  -0.86589900 +0   0.40889800 +0                         0.3396
  O     0.00000000 +0  -3.10000000 +0   0.00000000 +0                        -0.6732
  H    -0.49405700 +0  -3.17442400 +0  -0.81973700 +0                         0.3365
  H     0.58364700 +0  -3.86220400 +0  -0.00107200 +0                         0.3373
  O     0.00000000 +0   0.00000000 +0  -3.10000000 +0                        -0.6824
  H     0.01544400 +0  -0.92369600 +0  -2.83894900 +0                         0.3376
  H     0.92435500 +0   0.23346600 +0  -3.21252400 +0                         0.3458
  O     0.00000000 +0   0.00000000 +0   3.10000000 +0                        -0.6794
  H     0.24322500 +0   0.66169000 +0   2.44838100 +0                         0.3421
  H     0.73563700 +0  -0.01183800 +0   3.71668300 +0                         0.3368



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
            ALPB_O        O         2.623998
            XFAC_O        O         0.535112
