

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H4 S  =     6 atoms

MNDO 1SCF
 methanethiol, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -2.91406 KCAL/MOL =     -12.19242 KJ/MOL
          TOTAL ENERGY            =       -413.59178 EV
          ELECTRONIC ENERGY       =       -908.10754 EV
          CORE-CORE REPULSION     =        494.51576 EV
          DIPOLE                  =          1.57097 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =          9.752248 EV
          HOMO LUMO ENERGIES (EV) =         -9.752  1.776
          MOLECULAR WEIGHT        =         48.108
          COSMO AREA              =         82.45 SQUARE ANGSTROMS
          COSMO VOLUME            =         65.61 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     4    H     3     3.31980
            S     2    H     6     2.11049
            H     5    H     6     1.61093
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDO 1SCF
 methanethiol, MNDO single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0349
  S     0.00000000 +1   0.00000000 +1   1.81900000 +1                         0.0269
  H     1.32641800 +1   0.00000000 +1   1.97012600 +1                        -0.0312
  H    -1.02520500 +1  -0.00000000 +1  -0.37314400 +1                         0.0267
  H     0.51260200 +1  -0.88785300 +1  -0.37314400 +1                         0.0063
  H     0.51260200 +1   0.88785300 +1  -0.37314400 +1                         0.0063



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
            USS           S       -72.242281
            UPP           S       -56.973207
            BETAS         S       -10.761670
            BETAP         S       -10.108433
            ZS            S         2.312962
            ZP            S         2.009146
            ALP           S         2.478026
            GSS           S        12.880000
            GSP           S        11.260000
            GPP           S         9.900000
            GP2           S         8.830000
            HSP           S         2.260000
            ALPB_H        S         0.000000
            XFAC_H        S         0.000000
            ALPB_C        S         0.000000
            XFAC_C        S         0.000000
            ALPB_S        S         0.000000
            XFAC_S        S         0.000000
