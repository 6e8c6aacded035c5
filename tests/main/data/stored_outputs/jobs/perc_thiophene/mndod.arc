

                     SUMMARY OF MNDO-D CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C4 H4 S  =     9 atoms

MNDOD 1SCF VORLAN
 thiophene, MNDO-d



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         32.52385 KCAL/MOL =     136.07981 KJ/MOL
          TOTAL ENERGY            =       -755.45385 EV
          ELECTRONIC ENERGY       =      -2547.72892 EV
          CORE-CORE REPULSION     =       1792.27507 EV
          DIPOLE                  =          0.30393 DEBYE
          NO. OF FILLED LEVELS    =         13
          MOLECULAR WEIGHT        =         84.141

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     9    H     8     4.53918
            H     6    S     4     3.35961
            H     8    H     6     0.00126
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDOD 1SCF VORLAN
 thiophene, MNDO-d

  C     1.38753000 +1  -0.70555000 +1   0.00148000 +1                        -0.0614
  C     1.38299000 +1   0.71962000 +1   0.00139000 +1                        -0.0616
  C     0.10408000 +1   1.23205000 +1  -0.00493000 +1                        -0.3241
  S    -1.08316000 +1  -0.00088000 +1  -0.01000000 +1                         0.4168
  C     0.11199000 +1  -1.22611000 +1  -0.00521000 +1                        -0.3242
  H     2.28064000 +1  -1.31817000 +1   0.00589000 +1                         0.0757
  H     2.27214000 +1   1.33794000 +1   0.00544000 +1                         0.0757
  H    -0.19364000 +1   2.27160000 +1  -0.00668000 +1                         0.1016
  H    -0.17912000 +1  -2.26756000 +1  -0.00727000 +1                         0.1016



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.906276
            BETAS         H        -6.989064
            ZS            H         1.331967
            ALP           H         2.544134
            GSS           H        12.848000
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
            USS           C       -52.279745
            UPP           C       -39.205558
            BETAS         C       -18.985044
            BETAP         C        -7.934122
            ZS            C         1.787537
            ZP            C         1.787537
            ALP           C         2.546380
            GSS           C        12.230000
            GSP           C        11.470000
            GPP           C        11.080000
            GP2           C         9.840000
            HSP           C         2.430000
            ALPB_H        C         0.000000
            XFAC_H        C         0.000000
            ALPB_C        C         0.000000
            XFAC_C        C         0.000000
            USS           S       -56.889130
            UPP           S       -47.274746
            UDD           S       -25.095118
            BETAS         S       -10.999545
            BETAP         S       -12.215437
            BETAD         S        -1.880669
            ZS            S         2.225851
            ZP            S         2.099706
            ZD            S         1.231472
            ZSN           S         1.736391
            ZPN           S         1.121182
            ZDN           S         1.050847
            ALP           S         2.023060
            GSS           S        12.196301
            GSP           S         8.853901
            GPP           S         8.540233
            GP2           S         7.542547
            HSP           S         2.646352
            ALPB_H        S         0.000000
            XFAC_H        S         0.000000
            ALPB_C        S         0.000000
            XFAC_C        S         0.000000
            ALPB_S        S         0.000000
            XFAC_S        S         0.000000
