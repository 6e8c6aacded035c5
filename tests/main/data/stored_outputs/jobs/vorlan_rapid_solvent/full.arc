

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H10 O5  =    15 atoms

PM6 VORLAN 1SCF EPS=78.4
 the cluster of five in water at the geometry the RAPID job reaches



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =       -303.00381 KCAL/MOL =   -1267.76793 KJ/MOL
          TOTAL ENERGY            =      -1596.75238 EV
          ELECTRONIC ENERGY       =      -4491.67208 EV
          CORE-CORE REPULSION     =       2891.10751 EV
          DIELECTRIC ENERGY       =         -1.36243 EV
          DIPOLE                  =          5.97233 DEBYE
          NO. OF FILLED LEVELS    =         20
          MOLECULAR WEIGHT        =         90.074
          COSMO AREA              =        169.19 SQUARE ANGSTROMS
          COSMO VOLUME            =        150.32 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H    15    H    12     6.93612
            H     5    H     9     5.75827
            H     2    H     6     3.81389
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 VORLAN 1SCF EPS=78.4
 the cluster of five in water at the geometry the RAPID job reaches

  O     0.18914755 +1   0.41880198 +1   0.07056373 +1                        -0.6747
  H     0.81042168 +1   0.34525267 +1  -0.65988028 +1                         0.3389
  H    -0.22901444 +1  -0.44511896 +1   0.15204425 +1                         0.3355
  O    -3.10000000 +0   0.00000000 +0   0.00000000 +0                        -0.6793
  H    -3.03201900 +0   0.60980200 +0   0.73832300 +0                         0.3396
  H    -3.16798300 +0  -0.86589900 +0   0.40889800 +0                         0.3399
  O     0.00000000 +0  -3.10000000 +0   0.00000000 +0                        -0.6786
  H    -0.49405700 +0  -3.17442400 +0  -0.81973700 +0                         0.3386
  H     0.58364700 +0  -3.86220400 +0  -0.00107200 +0                         0.3404
  O     0.00000000 +0   0.00000000 +0  -3.10000000 +0                        -0.6821
  H     0.01544400 +0  -0.92369600 +0  -2.83894900 +0                         0.3391
  H     0.92435500 +0   0.23346600 +0  -3.21252400 +0                         0.3440
  O     0.00000000 +0   0.00000000 +0   3.10000000 +0                        -0.6830
  H     0.24322500 +0   0.66169000 +0   2.44838100 +0                         0.3412
  H     0.73563700 +0  -0.01183800 +0   3.71668300 +0                         0.3405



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
