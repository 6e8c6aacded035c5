

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: Cl2  =     2 atoms

AM1 1SCF
 chlorine, AM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -12.10764 KCAL/MOL =     -50.65836 KJ/MOL
          TOTAL ENERGY            =       -747.43615 EV
          ELECTRONIC ENERGY       =      -1071.06741 EV
          CORE-CORE REPULSION     =        323.63126 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         11.736542 EV
          HOMO LUMO ENERGIES (EV) =        -11.737 -1.464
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
AM1 1SCF
 chlorine, AM1 single point
 at the fixed geometry of molecules.txt
 Cl     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0000
 Cl     0.00000000 +1   0.00000000 +1   1.98800000 +1                         0.0000



                 Parameters used

      Parameter Type  Element    Parameter
            USS           CL     -111.613948
            UPP           CL      -76.640107
            BETAS         CL      -24.594670
            BETAP         CL      -14.637216
            ZS            CL        3.631376
            ZP            CL        2.076799
            ALP           CL        2.919368
            GSS           CL       15.030000
            GSP           CL       13.160000
            GPP           CL       11.300000
            GP2           CL        9.970000
            HSP           CL        2.420000
            FN11          CL        0.094243
            FN21          CL        4.000000
            FN31          CL        1.300000
            FN12          CL        0.027168
            FN22          CL        4.000000
            FN32          CL        2.100000
            ALPB_CL       CL        0.000000
            XFAC_CL       CL        0.000000
