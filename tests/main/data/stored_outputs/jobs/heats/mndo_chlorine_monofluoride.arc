

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: Cl F  =     2 atoms

MNDO 1SCF
 chlorine_monofluoride, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =          8.47492 KCAL/MOL =      35.45906 KJ/MOL
          TOTAL ENERGY            =       -831.51022 EV
          ELECTRONIC ENERGY       =      -1217.85125 EV
          CORE-CORE REPULSION     =        386.34104 EV
          DIPOLE                  =          1.49324 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         13.322040 EV
          HOMO LUMO ENERGIES (EV) =        -13.322 -0.533
          MOLECULAR WEIGHT        =         54.451
          COSMO AREA              =         64.73 SQUARE ANGSTROMS
          COSMO VOLUME            =         46.79 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            F     2   Cl     1     1.62800
            F     2   Cl     1     0.00000
           Cl     1    F     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDO 1SCF
 chlorine_monofluoride, MNDO single point
 at the fixed geometry of molecules.txt
 Cl     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.1544
  F     0.00000000 +1   0.00000000 +1   1.62800000 +1                        -0.1544



                 Parameters used

      Parameter Type  Element    Parameter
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
            ALPB_F        F         0.000000
            XFAC_F        F         0.000000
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
            ALPB_F        CL        0.000000
            XFAC_F        CL        0.000000
            ALPB_CL       CL        0.000000
            XFAC_CL       CL        0.000000
