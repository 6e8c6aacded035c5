

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H3 P  =     4 atoms

AM1 1SCF
 phosphine, AM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         12.79217 KCAL/MOL =      53.52244 KJ/MOL
          TOTAL ENERGY            =       -168.12650 EV
          ELECTRONIC ENERGY       =       -309.53551 EV
          CORE-CORE REPULSION     =        141.40902 EV
          DIPOLE                  =          2.34668 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         10.565272 EV
          HOMO LUMO ENERGIES (EV) =        -10.565  1.199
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
AM1 1SCF
 phosphine, AM1 single point
 at the fixed geometry of molecules.txt
  P     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0787
  H     0.00000000 +1   0.00000000 +1   1.42100000 +1                         0.0255
  H    -1.41864400 +1   0.00000000 +1  -0.08179800 +1                         0.0266
  H     0.12364300 +1   1.41324500 +1  -0.08179800 +1                         0.0266



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.396427
            BETAS         H        -6.173787
            ZS            H         1.188078
            ALP           H         2.882324
            GSS           H        12.848000
            FN11          H         0.122796
            FN21          H         5.000000
            FN31          H         1.200000
            FN12          H         0.005090
            FN22          H         5.000000
            FN32          H         1.800000
            FN13          H        -0.018336
            FN23          H         2.000000
            FN33          H         2.100000
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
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
            ALPB_H        P         0.000000
            XFAC_H        P         0.000000
            ALPB_P        P         0.000000
            XFAC_P        P         0.000000
