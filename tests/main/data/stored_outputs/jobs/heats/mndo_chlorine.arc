

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: Cl2  =     2 atoms

MNDO 1SCF
 chlorine, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -10.65946 KCAL/MOL =     -44.59919 KJ/MOL
          TOTAL ENERGY            =       -709.21183 EV
          ELECTRONIC ENERGY       =      -1033.02360 EV
          CORE-CORE REPULSION     =        323.81178 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         12.435552 EV
          HOMO LUMO ENERGIES (EV) =        -12.436 -2.223
          MOLECULAR WEIGHT        =         70.906
          COSMO AREA              =         77.71 SQUARE ANGSTROMS
          COSMO VOLUME            =         60.61 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
           Cl     2   Cl     1     1.98800
           Cl     2   Cl     1     0.00000
           Cl     1   Cl     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDO 1SCF
 chlorine, MNDO single point
 at the fixed geometry of molecules.txt
 Cl     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0000
 Cl     0.00000000 +1   0.00000000 +1   1.98800000 +1                         0.0000



                 Parameters used

      Parameter Type  Element    Parameter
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
            ALPB_CL       CL        0.000000
            XFAC_CL       CL        0.000000
