

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C2 H3 O2  =     7 atoms

PM6 1SCF VORLAN CHARGE=-1
 acetate



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =       -127.93003 KCAL/MOL =    -535.25924 KJ/MOL
          TOTAL ENERGY            =       -870.71057 EV
          ELECTRONIC ENERGY       =      -2281.29147 EV
          CORE-CORE REPULSION     =       1410.58091 EV
          DIPOLE                  =          4.83222 DEBYE
          NO. OF FILLED LEVELS    =         12
          CHARGE ON SYSTEM        =         -1
          MOLECULAR WEIGHT        =         59.044

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     5    O     4     3.28799
            O     3    H     7     2.96523
            H     6    O     3     1.68071
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF VORLAN CHARGE=-1
 acetate

  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.6549
  C     1.52000000 +1   0.00000000 +1   0.00000000 +1                         0.7669
  O     2.15000000 +1   1.08000000 +1   0.00000000 +1                        -0.7877
  O     2.15000000 +1  -1.08000000 +1   0.00000000 +1                        -0.7879
  H    -0.38000000 +1   1.02000000 +1   0.00000000 +1                         0.1556
  H    -0.38000000 +1  -0.50000000 +1   0.88000000 +1                         0.1539
  H    -0.38000000 +1  -0.50000000 +1  -0.88000000 +1                         0.1539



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
