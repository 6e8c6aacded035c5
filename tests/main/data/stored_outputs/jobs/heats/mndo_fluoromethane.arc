

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H3 F  =     5 atoms

MNDO 1SCF
 fluoromethane, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -59.36028 KCAL/MOL =    -248.36340 KJ/MOL
          TOTAL ENERGY            =       -650.48504 EV
          ELECTRONIC ENERGY       =      -1173.12118 EV
          CORE-CORE REPULSION     =        522.63614 EV
          DIPOLE                  =          1.94570 DEBYE    POINT GROUP:       C3v
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         13.207783 EV
          HOMO LUMO ENERGIES (EV) =        -13.208  3.580
          MOLECULAR WEIGHT        =         34.033
          COSMO AREA              =         63.61 SQUARE ANGSTROMS
          COSMO VOLUME            =         45.05 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     4    F     2     2.02059
            H     3    H     5     1.79647
            H     3    F     2     1.33518
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDO 1SCF
 fluoromethane, MNDO single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.2666
  F     0.00000000 +1   0.00000000 +1   1.38300000 +1                        -0.2652
  H    -1.03719500 +1   0.00000000 +1  -0.35107100 +1                        -0.0005
  H     0.51859800 +1   0.89823700 +1  -0.35107100 +1                        -0.0005
  H     0.51859800 +1  -0.89823700 +1  -0.35107100 +1                        -0.0005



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
            ALPB_H        F         0.000000
            XFAC_H        F         0.000000
            ALPB_C        F         0.000000
            XFAC_C        F         0.000000
            ALPB_F        F         0.000000
            XFAC_F        F         0.000000
