

                     SUMMARY OF PM3 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: F2  =     2 atoms

PM3 1SCF
 fluorine, PM3 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -19.34139 KCAL/MOL =     -80.92439 KJ/MOL
          TOTAL ENERGY            =       -877.51136 EV
          ELECTRONIC ENERGY       =      -1241.90714 EV
          CORE-CORE REPULSION     =        364.39578 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         15.594628 EV
          HOMO LUMO ENERGIES (EV) =        -15.595 -0.627
          MOLECULAR WEIGHT        =         37.996
          COSMO AREA              =         52.25 SQUARE ANGSTROMS
          COSMO VOLUME            =         33.88 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            F     2    F     1     1.41200
            F     2    F     1     0.00000
            F     1    F     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM3 1SCF
 fluorine, PM3 single point
 at the fixed geometry of molecules.txt
  F     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0000
  F     0.00000000 +1   0.00000000 +1   1.41200000 +1                         0.0000



                 Parameters used

      Parameter Type  Element    Parameter
            USS           F      -110.435303
            UPP           F      -105.685047
            BETAS         F       -48.405939
            BETAP         F       -27.744660
            ZS            F         4.708555
            ZP            F         2.491178
            ALP           F         3.358921
            GSS           F        10.496667
            GSP           F        16.073689
            GPP           F        14.817256
            GP2           F        14.418393
            HSP           F         0.727763
            FN11          F        -0.012166
            FN21          F         6.023574
            FN31          F         1.856859
            FN12          F        -0.002852
            FN22          F         6.003717
            FN32          F         2.636158
            ALPB_F        F         0.000000
            XFAC_F        F         0.000000
