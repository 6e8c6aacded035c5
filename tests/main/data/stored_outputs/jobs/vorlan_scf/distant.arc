

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H4 O2  =     6 atoms

PM6 VORLAN 1SCF CUTOF2=12 CUTOF1=30
 two waters 20 A apart: intermediate pairs



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -93.41490 KCAL/MOL =    -390.84796 KJ/MOL
          TOTAL ENERGY            =       -637.49601 EV
          ELECTRONIC ENERGY       =       -981.00098 EV
          CORE-CORE REPULSION     =        343.50497 EV
          DIPOLE                  =          2.59012 DEBYE
          NO. OF FILLED LEVELS    =          8
          MOLECULAR WEIGHT        =         36.030

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     5    H     3    20.44000
            H     3    H     6     1.03192
            H     2    H     6     0.54108
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 VORLAN 1SCF CUTOF2=12 CUTOF1=30
 two waters 20 A apart: intermediate pairs

  O     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.6109
  H     0.96000000 +1   0.00000000 +1   0.00000000 +1                         0.3054
  H    -0.24000000 +1   0.93000000 +1   0.00000000 +1                         0.3055
  O    20.00000000 +1   0.30000000 +1   0.20000000 +1                        -0.6053
  H    20.20000000 +1   0.94000000 +1   0.00000000 +1                         0.2838
  H    19.30000000 +1   0.10000000 +1   0.60000000 +1                         0.3215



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
