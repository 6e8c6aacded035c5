

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C6 H6  =    12 atoms

MNDO 1SCF
 benzene, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         21.84562 KCAL/MOL =      91.40207 KJ/MOL
          TOTAL ENERGY            =       -851.51311 EV
          ELECTRONIC ENERGY       =      -3265.25624 EV
          CORE-CORE REPULSION     =       2413.74313 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D6h
          NO. OF FILLED LEVELS    =         15
          IONIZATION POTENTIAL    =          9.455870 EV
          HOMO LUMO ENERGIES (EV) =         -9.456  0.388
          MOLECULAR WEIGHT        =         78.113
          COSMO AREA              =        118.57 SQUARE ANGSTROMS
          COSMO VOLUME            =        106.95 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H    10    H     7     4.96200
            H     8    H    11     4.29722
            C     1    C     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDO 1SCF
 benzene, MNDO single point
 at the fixed geometry of molecules.txt
  C     1.39700000 +1   0.00000000 +1   0.00000000 +1                        -0.0586
  C     0.69850000 +1   1.20983700 +1   0.00000000 +1                        -0.0586
  C    -0.69850000 +1   1.20983700 +1   0.00000000 +1                        -0.0586
  C    -1.39700000 +1   0.00000000 +1   0.00000000 +1                        -0.0586
  C    -0.69850000 +1  -1.20983700 +1   0.00000000 +1                        -0.0586
  C     0.69850000 +1  -1.20983700 +1   0.00000000 +1                        -0.0586
  H     2.48100000 +1   0.00000000 +1   0.00000000 +1                         0.0586
  H     1.24050000 +1   2.14860900 +1   0.00000000 +1                         0.0586
  H    -1.24050000 +1   2.14860900 +1   0.00000000 +1                         0.0586
  H    -2.48100000 +1   0.00000000 +1   0.00000000 +1                         0.0586
  H    -1.24050000 +1  -2.14860900 +1   0.00000000 +1                         0.0586
  H     1.24050000 +1  -2.14860900 +1   0.00000000 +1                         0.0586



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
