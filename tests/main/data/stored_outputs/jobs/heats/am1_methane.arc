

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H4  =     5 atoms

AM1 1SCF
 methane, AM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -7.93526 KCAL/MOL =     -33.20112 KJ/MOL
          TOTAL ENERGY            =       -183.19354 EV
          ELECTRONIC ENERGY       =       -386.45383 EV
          CORE-CORE REPULSION     =        203.26029 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       Td
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         13.420605 EV
          HOMO LUMO ENERGIES (EV) =        -13.421  4.744
          MOLECULAR WEIGHT        =         16.043
          COSMO AREA              =         54.87 SQUARE ANGSTROMS
          COSMO VOLUME            =         37.11 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     4    H     3     1.77996
            H     5    H     2     1.77996
            H     2    H     3     1.25862
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF
 methane, AM1 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.2624
  H     0.00000000 +1   0.00000000 +1   1.09000000 +1                         0.0656
  H    -1.02766200 +1   0.00000000 +1  -0.36333300 +1                         0.0656
  H     0.51383100 +1   0.88998100 +1  -0.36333300 +1                         0.0656
  H     0.51383100 +1  -0.88998100 +1  -0.36333300 +1                         0.0656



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
