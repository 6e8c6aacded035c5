

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C F4  =     5 atoms

AM1 1SCF
 tetrafluoromethane, AM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =       -220.35355 KCAL/MOL =    -921.95926 KJ/MOL
          TOTAL ENERGY            =      -2070.22066 EV
          ELECTRONIC ENERGY       =      -4909.62854 EV
          CORE-CORE REPULSION     =       2839.40788 EV
          DIPOLE                  =          0.00002 DEBYE    POINT GROUP:       Td
          NO. OF FILLED LEVELS    =         16
          IONIZATION POTENTIAL    =         15.372854 EV
          HOMO LUMO ENERGIES (EV) =        -15.373  1.610
          MOLECULAR WEIGHT        =         88.003
          COSMO AREA              =         86.94 SQUARE ANGSTROMS
          COSMO VOLUME            =         69.02 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            F     4    F     3     2.15392
            F     5    F     2     2.15392
            F     2    F     4     1.52305
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF
 tetrafluoromethane, AM1 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.6219
  F     0.00000000 +1   0.00000000 +1   1.31900000 +1                        -0.1555
  F    -1.24356500 +1   0.00000000 +1  -0.43966600 +1                        -0.1555
  F     0.62178300 +1   1.07695900 +1  -0.43966600 +1                        -0.1555
  F     0.62178300 +1  -1.07695900 +1  -0.43966600 +1                        -0.1555



                 Parameters used

      Parameter Type  Element    Parameter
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
            ALPB_C        C         0.000000
            XFAC_C        C         0.000000
            USS           F      -136.105579
            UPP           F      -104.889885
            BETAS         F       -69.590277
            BETAP         F       -27.922360
            ZS            F         3.770082
            ZP            F         2.494670
            ALP           F         5.517800
            GSS           F        16.920000
            GSP           F        17.250000
            GPP           F        16.710000
            GP2           F        14.910000
            HSP           F         4.830000
            FN11          F         0.242079
            FN21          F         4.800000
            FN31          F         0.930000
            FN12          F         0.003607
            FN22          F         4.600000
            FN32          F         1.660000
            ALPB_C        F         0.000000
            XFAC_C        F         0.000000
            ALPB_F        F         0.000000
            XFAC_F        F         0.000000
