

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: O4 Cl  =     5 atoms

PM6 VORLAN 1SCF CHARGE=-1
 perchlorate
 charge from the Lewis structure, checked against CHARGE=


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -72.82586 KCAL/MOL =    -304.70340 KJ/MOL
          TOTAL ENERGY            =      -1416.16430 EV
          ELECTRONIC ENERGY       =      -3863.51997 EV
          CORE-CORE REPULSION     =       2447.35567 EV
          DIPOLE                  =          0.01199 DEBYE
          NO. OF FILLED LEVELS    =         16
          CHARGE ON SYSTEM        =         -1
          MOLECULAR WEIGHT        =         99.449

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            O     4    O     3     2.37903
            O     1    O     5     2.37865
            O     1    O     3     1.68208
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 VORLAN 1SCF CHARGE=-1
 perchlorate
 charge from the Lewis structure, checked against CHARGE=
  O     0.84087600 +1  -0.84109100 +1  -0.84110500 +1                        -1.2056
 Cl     0.00012000 +1   0.00010900 +1   0.00015600 +1                         3.8192
  O    -0.84110100 +1   0.84091800 +1  -0.84114800 +1                        -1.2047
  O     0.84108600 +1   0.84108400 +1   0.84112400 +1                        -1.2044
  O    -0.84104000 +1  -0.84107300 +1   0.84089600 +1                        -1.2045



                 Parameters used

      Parameter Type  Element    Parameter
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
            ALPB_O        O         2.623998
            XFAC_O        O         0.535112
            USS           CL      -61.389930
            UPP           CL      -54.482801
            UDD           CL      -38.258155
            BETAS         CL       -2.367988
            BETAP         CL      -13.802139
            BETAD         CL       -4.037751
            ZS            CL        2.637050
            ZP            CL        2.118146
            ZD            CL        1.324033
            ZSN           CL        0.956297
            ZPN           CL        2.464067
            ZDN           CL        6.410325
            GSS           CL       11.142654
            GSP           CL        7.487881
            GPP           CL        9.551886
            GP2           CL        8.128436
            HSP           CL        5.004267
            FN11          CL       -0.013213
            FN21          CL        3.687022
            FN31          CL        2.544635
            ALPB_O        CL        2.323236
            XFAC_O        CL        0.585510
            ALPB_CL       CL        1.823239
            XFAC_CL       CL        0.332919
