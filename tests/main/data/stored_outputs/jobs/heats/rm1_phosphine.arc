

                     SUMMARY OF RM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H3 P  =     4 atoms

RM1 1SCF
 phosphine, RM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =          9.34947 KCAL/MOL =      39.11819 KJ/MOL
          TOTAL ENERGY            =       -168.71148 EV
          ELECTRONIC ENERGY       =       -310.55999 EV
          CORE-CORE REPULSION     =        141.84851 EV
          DIPOLE                  =          1.42941 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         10.060046 EV
          HOMO LUMO ENERGIES (EV) =        -10.060  1.225
          MOLECULAR WEIGHT        =         33.998
          COSMO AREA              =         62.33 SQUARE ANGSTROMS
          COSMO VOLUME            =         44.70 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     4    H     3     2.09187
            H     2    H     3     1.78241
            H     2    P     1     0.76409
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
RM1 1SCF
 phosphine, RM1 single point
 at the fixed geometry of molecules.txt
  P     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.2176
  H     0.00000000 +1   0.00000000 +1   1.42100000 +1                        -0.0730
  H    -1.41864400 +1   0.00000000 +1  -0.08179800 +1                        -0.0723
  H     0.12364300 +1   1.41324500 +1  -0.08179800 +1                        -0.0723



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.960677
            BETAS         H        -5.765445
            ZS            H         1.082674
            ALP           H         3.068360
            GSS           H        13.983213
            FN11          H         0.102889
            FN21          H         5.901723
            FN31          H         1.175012
            FN12          H         0.064575
            FN22          H         6.417857
            FN32          H         1.938445
            FN13          H        -0.035674
            FN23          H         2.804731
            FN33          H         1.636552
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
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
            ALPB_H        P         0.000000
            XFAC_H        P         0.000000
            ALPB_P        P         0.000000
            XFAC_P        P         0.000000
