

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C2 H4  =     6 atoms

AM1 1SCF C.I.=2 MECI LARGE
 ethylene, two-state C.I.
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =          9.02943 KCAL/MOL =      37.77914 KJ/MOL
          TOTAL ENERGY            =       -310.68417 EV  STATE:   1 SINGLET Ag
          ELECTRONIC ENERGY       =       -740.56423 EV
          CORE-CORE REPULSION     =        429.88006 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D2h
          NO. OF FILLED LEVELS    =          6
          CONFIGURATION INTERACTION WAS USED
          IONIZATION POTENTIAL    =         10.525685 EV
          HOMO LUMO ENERGIES (EV) =        -10.526  1.376
          MOLECULAR WEIGHT        =         28.054
          COSMO AREA              =         70.86 SQUARE ANGSTROMS
          COSMO VOLUME            =         52.71 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     5    H     4     3.07200
            H     3    H     6     2.94687
            C     1    C     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF C.I.=2 MECI LARGE
 ethylene, two-state C.I.
 x
  C     0.66700000 +1   0.00000000 +1   0.00000000 +1                        -0.2176
  C    -0.66700000 +1   0.00000000 +1   0.00000000 +1                        -0.2176
  H     1.23000000 +1   0.92000000 +1   0.00000000 +1                         0.1088
  H     1.23000000 +1  -0.92000000 +1   0.00000000 +1                         0.1088
  H    -1.23000000 +1   0.92000000 +1   0.00000000 +1                         0.1088
  H    -1.23000000 +1  -0.92000000 +1   0.00000000 +1                         0.1088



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
            USS           C       -52.028658
            UPP           C       -39.614239
            BETAS         C       -15.715783
            BETAP         C        -7.719283
            ZS            C         1.808665
            ZP            C         1.685116
            ALP           C         2.648274
            GSS           C        12.230000
            GSP           C        11.470000
            GPP           C        11.080000
            GP2           C         9.840000
            HSP           C         2.430000
            FN11          C         0.011355
            FN21          C         5.000000
            FN31          C         1.600000
            FN12          C         0.045924
            FN22          C         5.000000
            FN32          C         1.850000
            FN13          C        -0.020061
            FN23          C         5.000000
            FN33          C         2.050000
            FN14          C        -0.001260
            FN24          C         5.000000
            FN34          C         2.650000
            ALPB_H        C         0.000000
            XFAC_H        C         0.000000
            ALPB_C        C         0.000000
            XFAC_C        C         0.000000


                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C2 H4  =     6 atoms

AM1 1SCF C.I.=2 MECI TRIPLET
 ethylene, lowest triplet
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         78.17358 KCAL/MOL =     327.07826 KJ/MOL
          TOTAL ENERGY            =       -307.68580 EV  STATE:   1 TRIPLET B1u
          ELECTRONIC ENERGY       =       -737.56586 EV
          CORE-CORE REPULSION     =        429.88006 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D2h
          NO. OF FILLED LEVELS    =          6
          CONFIGURATION INTERACTION WAS USED
          IONIZATION POTENTIAL    =         10.525685 EV
          HOMO LUMO ENERGIES (EV) =        -10.526  1.376
          MOLECULAR WEIGHT        =         28.054
          COSMO AREA              =         70.86 SQUARE ANGSTROMS
          COSMO VOLUME            =         52.71 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     5    H     4     3.07200
            H     3    H     6     2.94687
            C     1    C     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF C.I.=2 MECI TRIPLET
 ethylene, lowest triplet
 x
  C     0.66700000 +1   0.00000000 +1   0.00000000 +1                        -0.2176
  C    -0.66700000 +1   0.00000000 +1   0.00000000 +1                        -0.2176
  H     1.23000000 +1   0.92000000 +1   0.00000000 +1                         0.1088
  H     1.23000000 +1  -0.92000000 +1   0.00000000 +1                         0.1088
  H    -1.23000000 +1   0.92000000 +1   0.00000000 +1                         0.1088
  H    -1.23000000 +1  -0.92000000 +1   0.00000000 +1                         0.1088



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
            USS           C       -52.028658
            UPP           C       -39.614239
            BETAS         C       -15.715783
            BETAP         C        -7.719283
            ZS            C         1.808665
            ZP            C         1.685116
            ALP           C         2.648274
            GSS           C        12.230000
            GSP           C        11.470000
            GPP           C        11.080000
            GP2           C         9.840000
            HSP           C         2.430000
            FN11          C         0.011355
            FN21          C         5.000000
            FN31          C         1.600000
            FN12          C         0.045924
            FN22          C         5.000000
            FN32          C         1.850000
            FN13          C        -0.020061
            FN23          C         5.000000
            FN33          C         2.050000
            FN14          C        -0.001260
            FN24          C         5.000000
            FN34          C         2.650000
            ALPB_H        C         0.000000
            XFAC_H        C         0.000000
            ALPB_C        C         0.000000
            XFAC_C        C         0.000000
