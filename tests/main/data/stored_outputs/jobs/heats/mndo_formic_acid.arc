

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H2 O2  =     5 atoms

MNDO 1SCF
 formic_acid, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -88.46092 KCAL/MOL =    -370.12048 KJ/MOL
          TOTAL ENERGY            =       -800.98087 EV
          ELECTRONIC ENERGY       =      -1708.79659 EV
          CORE-CORE REPULSION     =        907.81573 EV
          DIPOLE                  =          1.28501 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          9
          IONIZATION POTENTIAL    =         11.782051 EV
          HOMO LUMO ENERGIES (EV) =        -11.782  1.035
          MOLECULAR WEIGHT        =         46.025
          COSMO AREA              =         70.99 SQUARE ANGSTROMS
          COSMO VOLUME            =         52.40 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     5    H     4     2.80463
            O     2    O     3     2.12317
            C     1    O     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDO 1SCF
 formic_acid, MNDO single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.3485
  O     0.00000000 +1   0.00000000 +1   1.20200000 +1                        -0.3554
  O    -1.10146400 +1   0.00000000 +1  -0.76839200 +1                        -0.2757
  H    -1.85898000 +1   0.00000000 +1  -0.15933300 +1                         0.2018
  H     0.90838200 +1   0.00000000 +1  -0.61502100 +1                         0.0808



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
