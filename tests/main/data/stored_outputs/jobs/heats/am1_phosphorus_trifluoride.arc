

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: P F3  =     4 atoms

AM1 1SCF
 phosphorus_trifluoride, AM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =       -228.13652 KCAL/MOL =    -954.52321 KJ/MOL
          TOTAL ENERGY            =      -1586.93600 EV
          ELECTRONIC ENERGY       =      -3253.51291 EV
          CORE-CORE REPULSION     =       1666.57690 EV
          DIPOLE                  =          1.63904 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =         13
          IONIZATION POTENTIAL    =         10.513013 EV
          HOMO LUMO ENERGIES (EV) =        -10.513  1.898
          MOLECULAR WEIGHT        =         87.968
          COSMO AREA              =         86.00 SQUARE ANGSTROMS
          COSMO VOLUME            =         68.68 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            F     4    F     3     2.37812
            F     2    F     3     2.03002
            F     3    P     1     0.76044
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF
 phosphorus_trifluoride, AM1 single point
 at the fixed geometry of molecules.txt
  P     0.00000000 +1   0.00000000 +1   0.00000000 +1                         1.1346
  F     0.00000000 +1   0.00000000 +1   1.56100000 +1                        -0.3784
  F    -1.54655700 +1   0.00000000 +1  -0.21185200 +1                        -0.3781
  F     0.28183800 +1   1.52066000 +1  -0.21185200 +1                        -0.3781



                 Parameters used

      Parameter Type  Element    Parameter
            USS           F      -136.105579
            UPP           F      -104.889885
            BETAS         F       -69.590277
            BETAP         F       -27.922360
            ZS            F         3.770082
            ZP            F         2.494670
            ALP           F         5.517800
            GSS           F        16.920000
            GSP           F        17.250000
            GPP           F        16.710000
            GP2           F        14.910000
            HSP           F         4.830000
            FN11          F         0.242079
            FN21          F         4.800000
            FN31          F         0.930000
            FN12          F         0.003607
            FN22          F         4.600000
            FN32          F         1.660000
            ALPB_F        F         0.000000
            XFAC_F        F         0.000000
            USS           P       -42.029863
            UPP           P       -34.030709
            BETAS         P        -6.353764
            BETAP         P        -6.590709
            ZS            P         1.981280
            ZP            P         1.875150
            ALP           P         2.455322
            GSS           P        11.560005
            GSP           P         5.237449
            GPP           P         7.877589
            GP2           P         7.307648
            HSP           P         0.779238
            FN11          P        -0.031827
            FN21          P         6.000000
            FN31          P         1.474323
            FN12          P         0.018470
            FN22          P         7.000000
            FN32          P         1.779354
            FN13          P         0.033290
            FN23          P         9.000000
            FN33          P         3.006576
            ALPB_F        P         0.000000
            XFAC_F        P         0.000000
            ALPB_P        P         0.000000
            XFAC_P        P         0.000000
