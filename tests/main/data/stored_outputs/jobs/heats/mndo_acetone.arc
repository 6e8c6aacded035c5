

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C3 H6 O  =    10 atoms

MNDO 1SCF
 acetone, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -47.77247 KCAL/MOL =    -199.88000 KJ/MOL
          TOTAL ENERGY            =       -791.24996 EV
          ELECTRONIC ENERGY       =      -2358.94101 EV
          CORE-CORE REPULSION     =       1567.69105 EV
          DIPOLE                  =          2.45979 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =         12
          IONIZATION POTENTIAL    =         10.721218 EV
          HOMO LUMO ENERGIES (EV) =        -10.721  0.740
          MOLECULAR WEIGHT        =         58.079
          COSMO AREA              =        101.22 SQUARE ANGSTROMS
          COSMO VOLUME            =         85.10 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     8    H     5     4.29639
            O     2    H     7     2.79264
            H     6    H     7     1.68220
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDO 1SCF
 acetone, MNDO single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.1942
  O     0.00000000 +1   0.00000000 +1   1.21300000 +1                        -0.2791
  C    -1.29043700 +1   0.00000000 +1  -0.80322600 +1                        -0.0085
  C     1.29043700 +1   0.00000000 +1  -0.80322600 +1                        -0.0085
  H    -2.14819600 +1   0.00000000 +1  -0.13065700 +1                         0.0214
  H    -1.33630500 +1   0.88703900 +1  -1.43501500 +1                         0.0148
  H    -1.33630500 +1  -0.88703900 +1  -1.43501500 +1                         0.0148
  H     2.14819600 +1   0.00000000 +1  -0.13065700 +1                         0.0214
  H     1.33630500 +1  -0.88703900 +1  -1.43501500 +1                         0.0148
  H     1.33630500 +1   0.88703900 +1  -1.43501500 +1                         0.0148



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
            USS           O       -99.644309
            UPP           O       -77.797472
            BETAS         O       -32.688082
            BETAP         O       -32.688082
            ZS            O         2.699905
            ZP            O         2.699905
            ALP           O         3.160604
            GSS           O        15.420000
            GSP           O        14.480000
            GPP           O        14.520000
            GP2           O        12.980000
            HSP           O         3.940000
            ALPB_H        O         0.000000
            XFAC_H        O         0.000000
            ALPB_C        O         0.000000
            XFAC_C        O         0.000000
            ALPB_O        O         0.000000
            XFAC_O        O         0.000000
