

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C F4  =     5 atoms

MNDO 1SCF
 tetrafluoromethane, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =       -210.62680 KCAL/MOL =    -881.26254 KJ/MOL
          TOTAL ENERGY            =      -2047.05647 EV
          ELECTRONIC ENERGY       =      -4891.00111 EV
          CORE-CORE REPULSION     =       2843.94464 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       Td
          NO. OF FILLED LEVELS    =         16
          IONIZATION POTENTIAL    =         16.889648 EV
          HOMO LUMO ENERGIES (EV) =        -16.890  2.131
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
MNDO 1SCF
 tetrafluoromethane, MNDO single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.8314
  F     0.00000000 +1   0.00000000 +1   1.31900000 +1                        -0.2078
  F    -1.24356500 +1   0.00000000 +1  -0.43966600 +1                        -0.2078
  F     0.62178300 +1   1.07695900 +1  -0.43966600 +1                        -0.2078
  F     0.62178300 +1  -1.07695900 +1  -0.43966600 +1                        -0.2078



                 Parameters used

      Parameter Type  Element    Parameter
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
            ALPB_C        C         0.000000
            XFAC_C        C         0.000000
            USS           F      -131.071548
            UPP           F      -105.782137
            BETAS         F       -48.290466
            BETAP         F       -36.508540
            ZS            F         2.848487
            ZP            F         2.848487
            ALP           F         3.419661
            GSS           F        16.920000
            GSP           F        17.250000
            GPP           F        16.710000
            GP2           F        14.910000
            HSP           F         4.830000
            ALPB_C        F         0.000000
            XFAC_C        F         0.000000
            ALPB_F        F         0.000000
            XFAC_F        F         0.000000
