

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H10 O5  =    15 atoms

PM6 VORLAN RAPID
 one water re-optimised in a cluster of five, the others fixed



    GEOMETRY OPTIMISED USING EIGENVECTOR FOLLOWING (EF).
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =       -277.66043 KCAL/MOL =   -1161.73125 KJ/MOL
          TOTAL ENERGY            =      -1595.65338 EV
          ELECTRONIC ENERGY       =      -4502.96681 EV
          CORE-CORE REPULSION     =       2907.31342 EV
          GRADIENT NORM           =          0.43069
          WARNING -- GEOMETRY IS NOT AT A STATIONARY POINT

           For more information, see: https://karvo.invalid/manual/Warning_geometry.html

          DIPOLE                  =          3.89329 DEBYE
          NO. OF FILLED LEVELS    =         20
          MOLECULAR WEIGHT        =         90.074

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H    15    H    12     6.93612
            H     5    H     9     5.75827
            H    12    H     6     3.72245
          SCF CALCULATIONS        =         58
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 VORLAN RAPID
 one water re-optimised in a cluster of five, the others fixed

  O     0.30603185 +1   0.18799681 +1   0.11478912 +1                        -0.6560
  H    -0.28800211 +1   0.44401342 +1  -0.59095939 +1                         0.3279
  H     0.12925656 +1  -0.73336463 +1   0.31204944 +1                         0.3274
  O    -3.10000000 +0   0.00000000 +0   0.00000000 +0                        -0.6184
  H    -3.03201900 +0   0.60980200 +0   0.73832300 +0                         0.3127
  H    -3.16798300 +0  -0.86589900 +0   0.40889800 +0                         0.3058
  O     0.00000000 +0  -3.10000000 +0   0.00000000 +0                        -0.6033
  H    -0.49405700 +0  -3.17442400 +0  -0.81973700 +0                         0.2977
  H     0.58364700 +0  -3.86220400 +0  -0.00107200 +0                         0.3062
  O     0.00000000 +0   0.00000000 +0  -3.10000000 +0                        -0.5957
  H     0.01544400 +0  -0.92369600 +0  -2.83894900 +0                         0.2956
  H     0.92435500 +0   0.23346600 +0  -3.21252400 +0                         0.3007
  O     0.00000000 +0   0.00000000 +0   3.10000000 +0                        -0.6127
  H     0.24322500 +0   0.66169000 +0   2.44838100 +0                         0.3134
  H     0.73563700 +0  -0.01183800 +0   3.71668300 +0                         0.2988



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
