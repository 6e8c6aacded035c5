

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H4 O  =     6 atoms

MNDO 1SCF
 methanol, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -55.65358 KCAL/MOL =    -232.85458 KJ/MOL
          TOTAL ENERGY            =       -507.43824 EV
          ELECTRONIC ENERGY       =      -1077.13003 EV
          CORE-CORE REPULSION     =        569.69179 EV
          DIPOLE                  =          1.58800 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         11.484971 EV
          HOMO LUMO ENERGIES (EV) =        -11.485  3.872
          MOLECULAR WEIGHT        =         32.042
          COSMO AREA              =         66.17 SQUARE ANGSTROMS
          COSMO VOLUME            =         47.34 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     4    H     3     2.86184
            O     2    H     5     1.82698
            O     2    H     6     1.55487
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDO 1SCF
 methanol, MNDO single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.1907
  O     0.00000000 +1   0.00000000 +1   1.42700000 +1                        -0.3326
  H     0.90445800 +1   0.00000000 +1   1.73666500 +1                         0.1739
  H    -1.02802400 +1  -0.00000000 +1  -0.37417000 +1                         0.0186
  H     0.51401200 +1  -0.89029500 +1  -0.37417000 +1                        -0.0254
  H     0.51401200 +1   0.89029500 +1  -0.37417000 +1                        -0.0254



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
