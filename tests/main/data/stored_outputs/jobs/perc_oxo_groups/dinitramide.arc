

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: N3 O4  =     7 atoms

PM6 VORLAN 1SCF CHARGE=-1
 dinitramide N(NO2)2-
 charge from the Lewis structure, checked against CHARGE=


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -62.36492 KCAL/MOL =    -260.93481 KJ/MOL
          TOTAL ENERGY            =      -1701.05558 EV
          ELECTRONIC ENERGY       =      -5446.87221 EV
          CORE-CORE REPULSION     =       3745.81663 EV
          DIPOLE                  =          0.33190 DEBYE
          NO. OF FILLED LEVELS    =         20
          CHARGE ON SYSTEM        =         -1
          MOLECULAR WEIGHT        =        106.017

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            O     6    O     2     4.35773
            O     1    O     6     1.98369
            O     1    O     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 VORLAN 1SCF CHARGE=-1
 dinitramide N(NO2)2-
 charge from the Lewis structure, checked against CHARGE=
  O     2.18546400 +1   0.93887600 +1   0.00000000 +1                        -0.5778
  O    -1.83062100 +1   1.18195500 +1   0.00000000 +1                        -0.5399
  O    -0.03139100 +1   2.37824300 +1   0.00000000 +1                        -0.5781
  N     1.42281800 +1  -0.02738600 +1   0.00000000 +1                         0.9616
  N     0.06499400 +1   0.09966500 +1  -0.00000000 +1                        -0.6881
  O     1.82391400 +1  -1.19168400 +1   0.00000000 +1                        -0.5390
  N    -0.60373900 +1   1.28828600 +1   0.00000000 +1                         0.9612



                 Parameters used

      Parameter Type  Element    Parameter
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
            ALPB_N        O         2.784292
            XFAC_N        O         0.764756
            ALPB_O        O         2.623998
            XFAC_O        O         0.535112
