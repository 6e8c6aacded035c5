

                     SUMMARY OF RM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: Cl2  =     2 atoms

RM1 1SCF
 chlorine, RM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -5.53167 KCAL/MOL =     -23.14452 KJ/MOL
          TOTAL ENERGY            =       -767.69432 EV
          ELECTRONIC ENERGY       =      -1091.99951 EV
          CORE-CORE REPULSION     =        324.30519 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         11.160594 EV
          HOMO LUMO ENERGIES (EV) =        -11.161 -2.845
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
RM1 1SCF
 chlorine, RM1 single point
 at the fixed geometry of molecules.txt
 Cl     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0000
 Cl     0.00000000 +1   0.00000000 +1   1.98800000 +1                         0.0000



                 Parameters used

      Parameter Type  Element    Parameter
            USS           CL     -118.473069
            UPP           CL      -76.353303
            BETAS         CL      -19.924304
            BETAP         CL      -11.529352
            ZS            CL        3.864911
            ZP            CL        1.895931
            ALP           CL        3.693588
            GSS           CL       15.360231
            GSP           CL       13.306712
            GPP           CL       12.565026
            GP2           CL        9.663971
            HSP           CL        1.764899
            FN11          CL        0.129471
            FN21          CL        2.977244
            FN31          CL        1.467498
            FN12          CL        0.002889
            FN22          CL        7.098276
            FN32          CL        2.500027
            ALPB_CL       CL        0.000000
            XFAC_CL       CL        0.000000
