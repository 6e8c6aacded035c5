

                     SUMMARY OF PM3 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: Cl2  =     2 atoms

PM3 1SCF
 chlorine, PM3 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -10.96324 KCAL/MOL =     -45.87021 KJ/MOL
          TOTAL ENERGY            =       -633.37956 EV
          ELECTRONIC ENERGY       =       -960.47905 EV
          CORE-CORE REPULSION     =        327.09949 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         10.721477 EV
          HOMO LUMO ENERGIES (EV) =        -10.721 -1.025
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
PM3 1SCF
 chlorine, PM3 single point
 at the fixed geometry of molecules.txt
 Cl     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0000
 Cl     0.00000000 +1   0.00000000 +1   1.98800000 +1                         0.0000



                 Parameters used

      Parameter Type  Element    Parameter
            USS           CL     -100.626747
            UPP           CL      -53.614396
            BETAS         CL      -27.528560
            BETAP         CL      -11.593922
            ZS            CL        2.246210
            ZP            CL        2.151010
            ALP           CL        2.517296
            GSS           CL       16.013601
            GSP           CL        8.048115
            GPP           CL        7.522215
            GP2           CL        7.504154
            HSP           CL        3.481153
            FN11          CL       -0.171591
            FN21          CL        6.000802
            FN31          CL        1.087502
            FN12          CL       -0.013458
            FN22          CL        1.966618
            FN32          CL        2.292891
            ALPB_CL       CL        0.000000
            XFAC_CL       CL        0.000000
