

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C F4  =     5 atoms

PM6 1SCF
 tetrafluoromethane, PM6 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =       -219.08252 KCAL/MOL =    -916.64125 KJ/MOL
          TOTAL ENERGY            =      -2008.01933 EV
          ELECTRONIC ENERGY       =      -4701.63952 EV
          CORE-CORE REPULSION     =       2693.62018 EV
          DIPOLE                  =          0.00002 DEBYE    POINT GROUP:       Td
          NO. OF FILLED LEVELS    =         16
          IONIZATION POTENTIAL    =         16.041396 EV
          HOMO LUMO ENERGIES (EV) =        -16.041  0.457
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
PM6 1SCF
 tetrafluoromethane, PM6 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.5693
  F     0.00000000 +1   0.00000000 +1   1.31900000 +1                        -0.1423
  F    -1.24356500 +1   0.00000000 +1  -0.43966600 +1                        -0.1423
  F     0.62178300 +1   1.07695900 +1  -0.43966600 +1                        -0.1423
  F     0.62178300 +1  -1.07695900 +1  -0.43966600 +1                        -0.1423



                 Parameters used

      Parameter Type  Element    Parameter
            USS           C       -51.089653
            UPP           C       -39.937920
            BETAS         C       -15.385236
            BETAP         C        -7.471929
            ZS            C         2.047558
            ZP            C         1.702841
            GSS           C        13.335519
            GSP           C        11.528134
            GPP           C        10.778326
            GP2           C         9.486212
            HSP           C         0.717322
            FN11          C         0.046302
            FN21          C         2.100206
            FN31          C         1.333959
            ALPB_C        C         2.613713
            XFAC_C        C         0.813510
            USS           F      -140.225626
            UPP           F       -98.778044
            BETAS         F       -69.922593
            BETAP         F       -30.448165
            ZS            F         6.043849
            ZP            F         2.906722
            GSS           F        12.446818
            GSP           F        18.496082
            GPP           F         8.417366
            GP2           F        12.179816
            HSP           F         2.604382
            FN11          F        -0.010792
            FN21          F         6.004648
            FN31          F         1.847724
            ALPB_C        F         3.027600
            XFAC_C        F         0.732968
            ALPB_F        F         3.175759
            XFAC_F        F         0.681343
