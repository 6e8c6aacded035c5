

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: P F3  =     4 atoms

MNDO 1SCF
 phosphorus_trifluoride, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =       -229.19605 KCAL/MOL =    -958.95629 KJ/MOL
          TOTAL ENERGY            =      -1598.68467 EV
          ELECTRONIC ENERGY       =      -3269.09182 EV
          CORE-CORE REPULSION     =       1670.40715 EV
          DIPOLE                  =          2.55192 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =         13
          IONIZATION POTENTIAL    =         13.194387 EV
          HOMO LUMO ENERGIES (EV) =        -13.194  1.492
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
MNDO 1SCF
 phosphorus_trifluoride, MNDO single point
 at the fixed geometry of molecules.txt
  P     0.00000000 +1   0.00000000 +1   0.00000000 +1                         1.2062
  F     0.00000000 +1   0.00000000 +1   1.56100000 +1                        -0.4021
  F    -1.54655700 +1   0.00000000 +1  -0.21185200 +1                        -0.4020
  F     0.28183800 +1   1.52066000 +1  -0.21185200 +1                        -0.4020



                 Parameters used

      Parameter Type  Element    Parameter
            USS           F      -131.071548
            UPP           F      -105.782137
            BETAS         F       -48.290466
            BETAP         F       -36.508540
            ZS            F         2.848487
            ZP            F         2.848487
            ALP           F         3.419661
            GSS           F        16.920000
            GSP           F        17.250000
            GPP           F        16.710000
            GP2           F        14.910000
            HSP           F         4.830000
            ALPB_F        F         0.000000
            XFAC_F        F         0.000000
            USS           P       -56.143360
            UPP           P       -42.851080
            BETAS         P        -6.791600
            BETAP         P        -6.791600
            ZS            P         2.108720
            ZP            P         1.785810
            ALP           P         2.415280
            GSS           P        11.560000
            GSP           P        10.080000
            GPP           P         8.640000
            GP2           P         7.680000
            HSP           P         1.920000
            ALPB_F        P         0.000000
            XFAC_F        P         0.000000
            ALPB_P        P         0.000000
            XFAC_P        P         0.000000
