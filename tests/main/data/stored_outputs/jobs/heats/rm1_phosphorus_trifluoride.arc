

                     SUMMARY OF RM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: P F3  =     4 atoms

RM1 1SCF
 phosphorus_trifluoride, RM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =       -236.82980 KCAL/MOL =    -990.89589 KJ/MOL
          TOTAL ENERGY            =      -1592.97128 EV
          ELECTRONIC ENERGY       =      -3252.91048 EV
          CORE-CORE REPULSION     =       1659.93920 EV
          DIPOLE                  =          2.35775 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =         13
          IONIZATION POTENTIAL    =         10.178459 EV
          HOMO LUMO ENERGIES (EV) =        -10.178  2.181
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
RM1 1SCF
 phosphorus_trifluoride, RM1 single point
 at the fixed geometry of molecules.txt
  P     0.00000000 +1   0.00000000 +1   0.00000000 +1                         1.3337
  F     0.00000000 +1   0.00000000 +1   1.56100000 +1                        -0.4447
  F    -1.54655700 +1   0.00000000 +1  -0.21185200 +1                        -0.4445
  F     0.28183800 +1   1.52066000 +1  -0.21185200 +1                        -0.4445



                 Parameters used

      Parameter Type  Element    Parameter
            USS           F      -134.183696
            UPP           F      -107.846609
            BETAS         F       -70.000005
            BETAP         F       -32.679827
            ZS            F         4.403379
            ZP            F         2.648416
            ALP           F         6.000001
            GSS           F        16.720913
            GSP           F        16.761426
            GPP           F        15.225810
            GP2           F        14.865787
            HSP           F         1.997662
            FN11          F         0.403020
            FN21          F         7.204420
            FN31          F         0.816530
            FN12          F         0.070858
            FN22          F         9.000016
            FN32          F         1.438024
            ALPB_F        F         0.000000
            XFAC_F        F         0.000000
            USS           P       -41.815332
            UPP           P       -34.383425
            BETAS         P        -6.135150
            BETAP         P        -5.944421
            ZS            P         2.122401
            ZP            P         1.743280
            ALP           P         1.909933
            GSS           P        11.080593
            GSP           P         5.683392
            GPP           P         7.604176
            GP2           P         7.402652
            HSP           P         1.161818
            FN11          P        -0.410635
            FN21          P         6.087528
            FN31          P         1.316503
            FN12          P        -0.162993
            FN22          P         7.094726
            FN32          P         1.907213
            FN13          P        -0.048871
            FN23          P         8.999793
            FN33          P         2.658578
            ALPB_F        P         0.000000
            XFAC_F        P         0.000000
            ALPB_P        P         0.000000
            XFAC_P        P         0.000000
