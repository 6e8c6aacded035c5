

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H2 F2  =     5 atoms

MNDO 1SCF
 difluoromethane, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =       -110.26711 KCAL/MOL =    -461.35758 KJ/MOL
          TOTAL ENERGY            =      -1116.02987 EV
          ELECTRONIC ENERGY       =      -2180.45857 EV
          CORE-CORE REPULSION     =       1064.42870 EV
          DIPOLE                  =          2.16798 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =         10
          IONIZATION POTENTIAL    =         13.210800 EV
          HOMO LUMO ENERGIES (EV) =        -13.211  2.717
          MOLECULAR WEIGHT        =         52.023
          COSMO AREA              =         71.61 SQUARE ANGSTROMS
          COSMO VOLUME            =         52.80 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            F     3    F     2     2.20261
            H     4    H     5     1.76338
            F     2    H     4     1.43817
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDO 1SCF
 difluoromethane, MNDO single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.4520
  F     0.00000000 +1   0.00000000 +1   1.35700000 +1                        -0.2478
  F    -1.28687500 +1   0.00000000 +1  -0.43058200 +1                        -0.2425
  H     0.54030100 +1   0.88169100 +1  -0.35404200 +1                         0.0192
  H     0.54030100 +1  -0.88169100 +1  -0.35404200 +1                         0.0192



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
