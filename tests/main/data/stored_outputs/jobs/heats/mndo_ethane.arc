

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C2 H6  =     8 atoms

MNDO 1SCF
 ethane, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -19.08301 KCAL/MOL =     -79.84333 KJ/MOL
          TOTAL ENERGY            =       -341.64353 EV
          ELECTRONIC ENERGY       =       -938.57656 EV
          CORE-CORE REPULSION     =        596.93303 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D3d
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         12.791276 EV
          HOMO LUMO ENERGIES (EV) =        -12.791  3.857
          MOLECULAR WEIGHT        =         30.069
          COSMO AREA              =         75.98 SQUARE ANGSTROMS
          COSMO VOLUME            =         57.50 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     6    H     3     3.09021
            H     4    H     8     2.89894
            H     5    H     7     2.80137
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDO 1SCF
 ethane, MNDO single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.0184
  C     0.00000000 +1   0.00000000 +1   1.53000000 +1                         0.0184
  H    -1.01996200 +1   0.00000000 +1  -0.39561700 +1                        -0.0061
  H     0.50998100 +1   0.88331300 +1  -0.39561700 +1                        -0.0061
  H     0.50998100 +1  -0.88331300 +1  -0.39561700 +1                        -0.0061
  H     1.01996200 +1  -0.00000000 +1   1.92561700 +1                        -0.0061
  H    -0.50998100 +1   0.88331300 +1   1.92561700 +1                        -0.0061
  H    -0.50998100 +1  -0.88331300 +1   1.92561700 +1                        -0.0061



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
