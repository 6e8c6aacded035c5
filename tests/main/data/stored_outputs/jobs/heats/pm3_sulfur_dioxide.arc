

                     SUMMARY OF PM3 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: O2 S  =     3 atoms

PM3 1SCF
 sulfur_dioxide, PM3 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -46.67774 KCAL/MOL =    -195.29967 KJ/MOL
          TOTAL ENERGY            =       -772.20712 EV
          ELECTRONIC ENERGY       =      -1532.94133 EV
          CORE-CORE REPULSION     =        760.73421 EV
          DIPOLE                  =          2.59733 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          9
          IONIZATION POTENTIAL    =         10.075799 EV
          HOMO LUMO ENERGIES (EV) =        -10.076 -1.504
          MOLECULAR WEIGHT        =         64.063
          COSMO AREA              =         74.64 SQUARE ANGSTROMS
          COSMO VOLUME            =         57.12 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            O     3    O     2     2.46978
            S     1    O     3     0.72306
            S     1    O     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM3 1SCF
 sulfur_dioxide, PM3 single point
 at the fixed geometry of molecules.txt
  S     0.00000000 +1   0.00000000 +1   0.00000000 +1                         1.2993
  O     0.00000000 +1   0.00000000 +1   1.43100000 +1                        -0.6496
  O    -1.24793100 +1   0.00000000 +1  -0.70030600 +1                        -0.6496



                 Parameters used

      Parameter Type  Element    Parameter
            USS           O       -86.993002
            UPP           O       -71.879580
            BETAS         O       -45.202651
            BETAP         O       -24.752515
            ZS            O         3.796544
            ZP            O         2.389402
            ALP           O         3.217102
            GSS           O        15.755760
            GSP           O        10.621160
            GPP           O        13.654016
            GP2           O        12.406095
            HSP           O         0.593883
            FN11          O        -1.131128
            FN21          O         6.002477
            FN31          O         1.607311
            FN12          O         1.137891
            FN22          O         5.950512
            FN32          O         1.598395
            ALPB_O        O         0.000000
            XFAC_O        O         0.000000
            USS           S       -49.895371
            UPP           S       -44.392583
            BETAS         S        -8.827465
            BETAP         S        -8.091415
            ZS            S         1.891185
            ZP            S         1.658972
            ALP           S         2.269706
            GSS           S         8.964667
            GSP           S         6.785936
            GPP           S         9.968164
            GP2           S         7.970247
            HSP           S         4.041836
            FN11          S        -0.399191
            FN21          S         6.000669
            FN31          S         0.962123
            FN12          S        -0.054899
            FN22          S         6.001845
            FN32          S         1.579944
            ALPB_O        S         0.000000
            XFAC_O        S         0.000000
            ALPB_S        S         0.000000
            XFAC_S        S         0.000000
