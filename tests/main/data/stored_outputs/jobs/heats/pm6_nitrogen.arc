

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: N2  =     2 atoms

PM6 1SCF
 nitrogen, PM6 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         41.22158 KCAL/MOL =     172.47108 KJ/MOL
          TOTAL ENERGY            =       -357.91565 EV
          ELECTRONIC ENERGY       =       -600.68645 EV
          CORE-CORE REPULSION     =        242.77080 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          NO. OF FILLED LEVELS    =          5
          IONIZATION POTENTIAL    =         12.750548 EV
          HOMO LUMO ENERGIES (EV) =        -12.751  0.131
          MOLECULAR WEIGHT        =         28.014
          COSMO AREA              =         54.70 SQUARE ANGSTROMS
          COSMO VOLUME            =         36.92 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            N     2    N     1     1.09800
            N     2    N     1     0.00000
            N     1    N     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF
 nitrogen, PM6 single point
 at the fixed geometry of molecules.txt
  N     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0000
  N     0.00000000 +1   0.00000000 +1   1.09800000 +1                         0.0000



                 Parameters used

      Parameter Type  Element    Parameter
            USS           N       -57.784823
            UPP           N       -49.893036
            BETAS         N       -17.979377
            BETAP         N       -15.055017
            ZS            N         2.380406
            ZP            N         1.999246
            GSS           N        12.357026
            GSP           N         9.636190
            GPP           N        12.570756
            GP2           N        10.576425
            HSP           N         2.871545
            FN11          N        -0.001436
            FN21          N         0.495196
            FN31          N         1.704857
            ALPB_N        N         2.574502
            XFAC_N        N         0.675313
