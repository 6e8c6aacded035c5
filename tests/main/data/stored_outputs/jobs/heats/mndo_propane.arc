

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C3 H8  =    11 atoms

MNDO 1SCF
 propane, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -23.35932 KCAL/MOL =     -97.73540 KJ/MOL
          TOTAL ENERGY            =       -498.07134 EV
          ELECTRONIC ENERGY       =      -1646.68717 EV
          CORE-CORE REPULSION     =       1148.61583 EV
          DIPOLE                  =          0.01413 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =         10
          IONIZATION POTENTIAL    =         12.452353 EV
          HOMO LUMO ENERGIES (EV) =        -12.452  3.633
          MOLECULAR WEIGHT        =         44.096
          COSMO AREA              =         96.18 SQUARE ANGSTROMS
          COSMO VOLUME            =         79.34 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     7    H     4     4.31917
            H    10    H     9     2.77376
            H     8    H    11     2.72239
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDO 1SCF
 propane, MNDO single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.0309
  C     0.00000000 +1   0.00000000 +1   1.52600000 +1                        -0.0357
  C     1.41085700 +1   0.00000000 +1   2.10751300 +1                         0.0305
  H    -1.01853600 +1  -0.00000000 +1  -0.39097900 +1                        -0.0063
  H     0.50926800 +1  -0.88207800 +1  -0.39097900 +1                        -0.0066
  H     0.50926800 +1   0.88207800 +1  -0.39097900 +1                        -0.0066
  H     1.38420200 +1   0.00000000 +1   3.19818800 +1                        -0.0063
  H     1.96640300 +1   0.88207800 +1   1.78566200 +1                        -0.0066
  H     1.96640300 +1  -0.88207800 +1   1.78566200 +1                        -0.0066
  H    -0.54014400 +1   0.88143600 +1   1.89004900 +1                         0.0066
  H    -0.54014400 +1  -0.88143600 +1   1.89004900 +1                         0.0066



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
