

                     SUMMARY OF RM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C F4  =     5 atoms

RM1 1SCF
 tetrafluoromethane, RM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =       -228.13999 KCAL/MOL =    -954.53771 KJ/MOL
          TOTAL ENERGY            =      -2076.83034 EV
          ELECTRONIC ENERGY       =      -4924.85901 EV
          CORE-CORE REPULSION     =       2848.02867 EV
          DIPOLE                  =          0.00001 DEBYE    POINT GROUP:       Td
          NO. OF FILLED LEVELS    =         16
          IONIZATION POTENTIAL    =         16.893133 EV
          HOMO LUMO ENERGIES (EV) =        -16.893  1.512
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
RM1 1SCF
 tetrafluoromethane, RM1 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.7841
  F     0.00000000 +1   0.00000000 +1   1.31900000 +1                        -0.1960
  F    -1.24356500 +1   0.00000000 +1  -0.43966600 +1                        -0.1960
  F     0.62178300 +1   1.07695900 +1  -0.43966600 +1                        -0.1960
  F     0.62178300 +1  -1.07695900 +1  -0.43966600 +1                        -0.1960



                 Parameters used

      Parameter Type  Element    Parameter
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
            ALPB_C        F         0.000000
            XFAC_C        F         0.000000
            ALPB_F        F         0.000000
            XFAC_F        F         0.000000
