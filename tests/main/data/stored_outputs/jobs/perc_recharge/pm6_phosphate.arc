

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 O4 P  =     7 atoms

PM6 1SCF VORLAN CHARGE=-1
 phosphate



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =       -242.22636 KCAL/MOL =   -1013.47511 KJ/MOL
          TOTAL ENERGY            =      -1339.30130 EV
          ELECTRONIC ENERGY       =      -3697.91885 EV
          CORE-CORE REPULSION     =       2358.61754 EV
          DIPOLE                  =          8.00633 DEBYE
          NO. OF FILLED LEVELS    =         16
          CHARGE ON SYSTEM        =         -1
          MOLECULAR WEIGHT        =         96.986

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     7    O     2     3.32152
            H     6    O     4     2.69708
            O     3    O     5     2.17103
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF VORLAN CHARGE=-1
 phosphate

  P     0.00000000 +1   0.00000000 +1   0.00000000 +1                         1.7773
  O     1.50000000 +1   0.00000000 +1   0.00000000 +1                        -0.9562
  O    -0.50000000 +1   1.41000000 +1   0.00000000 +1                        -0.7011
  O    -0.50000000 +1  -0.70000000 +1   1.25000000 +1                        -0.7116
  O    -0.50000000 +1  -0.70000000 +1  -1.25000000 +1                        -1.0478
  H    -1.45000000 +1   1.50000000 +1   0.00000000 +1                         0.3204
  H    -1.45000000 +1  -0.80000000 +1   1.30000000 +1                         0.3190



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
            USS           P       -48.729905
            UPP           P       -40.354689
            UDD           P        -7.349246
            BETAS         P       -14.583780
            BETAP         P       -11.744725
            BETAD         P       -20.099893
            ZS            P         2.158033
            ZP            P         1.805343
            ZD            P         1.230358
            ZSN           P         6.042706
            ZPN           P         2.376473
            ZDN           P         7.147750
            GSS           P         8.758856
            GSP           P         8.483679
            GPP           P         8.662754
            GP2           P         7.734264
            HSP           P         0.871681
            FN11          P        -0.034320
            FN21          P         6.001394
            FN31          P         2.296737
            ALPB_H        P         1.926537
            XFAC_H        P         1.234986
            ALPB_O        P         2.220768
            XFAC_O        P         0.878705
            ALPB_P        P         1.505792
            XFAC_P        P         0.902501
