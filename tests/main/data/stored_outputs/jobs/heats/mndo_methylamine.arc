

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H5 N  =     7 atoms

MNDO 1SCF
 methylamine, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -5.75812 KCAL/MOL =     -24.09199 KJ/MOL
          TOTAL ENERGY            =       -406.45532 EV
          ELECTRONIC ENERGY       =      -1001.57893 EV
          CORE-CORE REPULSION     =        595.12361 EV
          DIPOLE                  =          1.55660 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         10.754955 EV
          HOMO LUMO ENERGIES (EV) =        -10.755  3.801
          MOLECULAR WEIGHT        =         31.057
          COSMO AREA              =         70.48 SQUARE ANGSTROMS
          COSMO VOLUME            =         51.58 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     7    H     3     2.93369
            H     4    H     6     2.73553
            N     2    H     5     1.75048
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDO 1SCF
 methylamine, MNDO single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.1163
  N     0.00000000 +1   0.00000000 +1   1.47100000 +1                        -0.2592
  H     0.94726800 +1   0.00000000 +1   1.82140500 +1                         0.0799
  H    -0.27853500 +1   0.90539200 +1   1.82140500 +1                         0.0801
  H     0.54424700 +1   0.83806600 +1  -0.44282000 +1                        -0.0336
  H     0.47192500 +1  -0.92620600 +1  -0.33775600 +1                         0.0075
  H    -1.03808000 +1   0.05440300 +1  -0.33775600 +1                         0.0090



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
            USS           N       -71.932122
            UPP           N       -57.172319
            BETAS         N       -20.495758
            BETAP         N       -20.495758
            ZS            N         2.255614
            ZP            N         2.255614
            ALP           N         2.861342
            GSS           N        13.590000
            GSP           N        12.660000
            GPP           N        12.980000
            GP2           N        11.590000
            HSP           N         3.140000
            ALPB_H        N         0.000000
            XFAC_H        N         0.000000
            ALPB_C        N         0.000000
            XFAC_C        N         0.000000
            ALPB_N        N         0.000000
            XFAC_N        N         0.000000
