

                     SUMMARY OF RM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H3 F  =     5 atoms

RM1 1SCF
 fluoromethane, RM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -51.97104 KCAL/MOL =    -217.44683 KJ/MOL
          TOTAL ENERGY            =       -655.60648 EV
          ELECTRONIC ENERGY       =      -1183.50112 EV
          CORE-CORE REPULSION     =        527.89464 EV
          DIPOLE                  =          1.79466 DEBYE    POINT GROUP:       C3v
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         12.676793 EV
          HOMO LUMO ENERGIES (EV) =        -12.677  3.996
          MOLECULAR WEIGHT        =         34.033
          COSMO AREA              =         63.61 SQUARE ANGSTROMS
          COSMO VOLUME            =         45.05 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     4    F     2     2.02059
            H     3    H     5     1.79647
            H     3    F     2     1.33518
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
RM1 1SCF
 fluoromethane, RM1 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.0689
  F     0.00000000 +1   0.00000000 +1   1.38300000 +1                        -0.2353
  H    -1.03719500 +1   0.00000000 +1  -0.35107100 +1                         0.0555
  H     0.51859800 +1   0.89823700 +1  -0.35107100 +1                         0.0555
  H     0.51859800 +1  -0.89823700 +1  -0.35107100 +1                         0.0555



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
            USS           C       -51.725560
            UPP           C       -39.407289
            BETAS         C       -15.459324
            BETAP         C        -8.236086
            ZS            C         1.850188
            ZP            C         1.768301
            ALP           C         2.792821
            GSS           C        13.053124
            GSP           C        11.334794
            GPP           C        10.951137
            GP2           C         9.723951
            HSP           C         1.552151
            FN11          C         0.074623
            FN21          C         5.739216
            FN31          C         1.043970
            FN12          C         0.011770
            FN22          C         6.924017
            FN32          C         1.661596
            FN13          C         0.037207
            FN23          C         6.261589
            FN33          C         1.631587
            FN14          C        -0.002707
            FN24          C         9.000037
            FN34          C         2.795579
            ALPB_H        C         0.000000
            XFAC_H        C         0.000000
            ALPB_C        C         0.000000
            XFAC_C        C         0.000000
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
            ALPB_H        F         0.000000
            XFAC_H        F         0.000000
            ALPB_C        F         0.000000
            XFAC_C        F         0.000000
            ALPB_F        F         0.000000
            XFAC_F        F         0.000000
