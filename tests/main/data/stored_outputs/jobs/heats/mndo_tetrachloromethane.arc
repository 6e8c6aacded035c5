

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C Cl4  =     5 atoms

MNDO 1SCF
 tetrachloromethane, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -25.08529 KCAL/MOL =    -104.95687 KJ/MOL
          TOTAL ENERGY            =      -1546.49808 EV
          ELECTRONIC ENERGY       =      -3739.33135 EV
          CORE-CORE REPULSION     =       2192.83327 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       Td
          NO. OF FILLED LEVELS    =         16
          IONIZATION POTENTIAL    =         13.211932 EV
          HOMO LUMO ENERGIES (EV) =        -13.212 -1.157
          MOLECULAR WEIGHT        =        153.823
          COSMO AREA              =        132.67 SQUARE ANGSTROMS
          COSMO VOLUME            =        126.76 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
           Cl     5   Cl     4     2.88550
           Cl     3   Cl     2     2.88550
           Cl     2   Cl     4     2.04036
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDO 1SCF
 tetrachloromethane, MNDO single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.2671
 Cl     0.00000000 +1   0.00000000 +1   1.76700000 +1                        -0.0668
 Cl    -1.66594400 +1   0.00000000 +1  -0.58899900 +1                        -0.0668
 Cl     0.83297200 +1   1.44275000 +1  -0.58899900 +1                        -0.0668
 Cl     0.83297200 +1  -1.44275000 +1  -0.58899900 +1                        -0.0668



                 Parameters used

      Parameter Type  Element    Parameter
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
            ALPB_C        CL        0.000000
            XFAC_C        CL        0.000000
            ALPB_CL       CL        0.000000
            XFAC_CL       CL        0.000000
