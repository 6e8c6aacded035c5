

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: O3 S  =     4 atoms

PM6 VORLAN 1SCF
 sulfur trioxide
 neutral: the sulfur of a planar SO3 keeps no lone pair


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -93.61792 KCAL/MOL =    -391.69736 KJ/MOL
          TOTAL ENERGY            =      -1047.81189 EV
          ELECTRONIC ENERGY       =      -2422.58900 EV
          CORE-CORE REPULSION     =       1374.77711 EV
          DIPOLE                  =          0.01074 DEBYE
          NO. OF FILLED LEVELS    =         12
          MOLECULAR WEIGHT        =         80.062

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            O     4    O     2     2.45420
            O     1    O     2     2.12516
            O     1    O     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 VORLAN 1SCF
 sulfur trioxide
 neutral: the sulfur of a planar SO3 keeps no lone pair
  O    -0.70843700 +1  -1.22698200 +1   0.00000000 +1                        -0.8029
  O     1.41688000 +1  -0.00009200 +1   0.00000000 +1                        -0.8041
  S     0.00006900 +1   0.00006900 +1  -0.00000000 +1                         2.4090
  O    -0.70854000 +1   1.22697700 +1   0.00000000 +1                        -0.8021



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
            USS           S       -47.530706
            UPP           S       -39.191045
            UDD           S       -46.306944
            BETAS         S       -13.827440
            BETAP         S        -7.664613
            BETAD         S        -9.986172
            ZS            S         2.192844
            ZP            S         1.841078
            ZD            S         3.109401
            ZSN           S         0.479722
            ZPN           S         1.015507
            ZDN           S         4.317470
            GSS           S         9.170350
            GSP           S         5.944296
            GPP           S         8.165473
            GP2           S         7.301878
            HSP           S         5.005404
            FN11          S        -0.036928
            FN21          S         1.795067
            FN31          S         2.082618
            ALPB_O        S         2.383289
            XFAC_O        S         0.747215
            ALPB_S        S         1.794556
            XFAC_S        S         0.473856
