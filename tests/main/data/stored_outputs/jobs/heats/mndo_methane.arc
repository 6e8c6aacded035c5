

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H4  =     5 atoms

MNDO 1SCF
 methane, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -11.55447 KCAL/MOL =     -48.34390 KJ/MOL
          TOTAL ENERGY            =       -185.07469 EV
          ELECTRONIC ENERGY       =       -390.65543 EV
          CORE-CORE REPULSION     =        205.58073 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       Td
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         13.949209 EV
          HOMO LUMO ENERGIES (EV) =        -13.949  4.460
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
MNDO 1SCF
 methane, MNDO single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.0729
  H     0.00000000 +1   0.00000000 +1   1.09000000 +1                        -0.0182
  H    -1.02766200 +1   0.00000000 +1  -0.36333300 +1                        -0.0182
  H     0.51383100 +1   0.88998100 +1  -0.36333300 +1                        -0.0182
  H     0.51383100 +1  -0.88998100 +1  -0.36333300 +1                        -0.0182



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
