

                     SUMMARY OF MNDO-D CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H3 Cl  =     5 atoms

MNDOD 1SCF
 ch3cl, MNDO-d single point
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -18.57423 KCAL/MOL =     -77.71458 KJ/MOL
          TOTAL ENERGY            =       -435.76876 EV
          ELECTRONIC ENERGY       =       -892.89412 EV
          CORE-CORE REPULSION     =        457.12535 EV
          DIPOLE                  =          1.82766 DEBYE    POINT GROUP:       C3v
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         10.932865 EV
          HOMO LUMO ENERGIES (EV) =        -10.933  1.643
          MOLECULAR WEIGHT        =         50.488
          COSMO AREA              =         77.20 SQUARE ANGSTROMS
          COSMO VOLUME            =         59.58 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3   Cl     2     2.37638
            H     4    H     5     1.77800
            H     4   Cl     2     1.38921
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDOD 1SCF
 ch3cl, MNDO-d single point
 x
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.0998
 Cl     1.78000000 +1   0.00000000 +1   0.00000000 +1                        -0.1666
  H    -0.36300000 +1   1.02700000 +1   0.00000000 +1                         0.0223
  H    -0.36300000 +1  -0.51350000 +1   0.88900000 +1                         0.0222
  H    -0.36300000 +1  -0.51350000 +1  -0.88900000 +1                         0.0222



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
            USS           CL      -69.622971
            UPP           CL      -59.100731
            UDD           CL      -36.674572
            BETAS         CL       -6.037292
            BETAP         CL      -19.183386
            BETAD         CL       -1.877782
            ZS            CL        2.561611
            ZP            CL        2.389338
            ZD            CL        1.251398
            ZSN           CL        1.880875
            ZPN           CL        1.181042
            ZDN           CL        1.140616
            ALP           CL        2.180300
            GSS           CL       13.211148
            GSP           CL        9.419496
            GPP           CL        8.996201
            GP2           CL        7.945248
            HSP           CL        3.081499
            ALPB_H        CL        0.000000
            XFAC_H        CL        0.000000
            ALPB_C        CL        0.000000
            XFAC_C        CL        0.000000
            ALPB_CL       CL        0.000000
            XFAC_CL       CL        0.000000
