

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H3 Cl  =     5 atoms

MNDO 1SCF
 chloromethane, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -22.24382 KCAL/MOL =     -93.06815 KJ/MOL
          TOTAL ENERGY            =       -525.74738 EV
          ELECTRONIC ENERGY       =       -984.94866 EV
          CORE-CORE REPULSION     =        459.20127 EV
          DIPOLE                  =          1.92784 DEBYE    POINT GROUP:       C3v
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         12.252660 EV
          HOMO LUMO ENERGIES (EV) =        -12.253  1.035
          MOLECULAR WEIGHT        =         50.488
          COSMO AREA              =         77.26 SQUARE ANGSTROMS
          COSMO VOLUME            =         59.69 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3   Cl     2     2.36426
            H     4    H     5     1.79349
           Cl     2    H     4     1.39632
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDO 1SCF
 chloromethane, MNDO single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.1536
 Cl     0.00000000 +1   0.00000000 +1   1.78500000 +1                        -0.2098
  H    -1.03547000 +1   0.00000000 +1  -0.34044500 +1                         0.0187
  H     0.51773500 +1   0.89674300 +1  -0.34044500 +1                         0.0187
  H     0.51773500 +1  -0.89674300 +1  -0.34044500 +1                         0.0187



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
            USS           CL     -100.227166
            UPP           CL      -77.378667
            BETAS         CL      -14.262320
            BETAP         CL      -14.262320
            ZS            CL        3.784645
            ZP            CL        2.036263
            ALP           CL        2.542201
            GSS           CL       15.030000
            GSP           CL       13.160000
            GPP           CL       11.300000
            GP2           CL        9.970000
            HSP           CL        2.420000
            ALPB_H        CL        0.000000
            XFAC_H        CL        0.000000
            ALPB_C        CL        0.000000
            XFAC_C        CL        0.000000
            ALPB_CL       CL        0.000000
            XFAC_CL       CL        0.000000
