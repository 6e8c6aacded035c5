

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: F2  =     2 atoms

AM1 1SCF
 fluorine, AM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -22.31302 KCAL/MOL =     -93.35769 KJ/MOL
          TOTAL ENERGY            =       -967.18705 EV
          ELECTRONIC ENERGY       =      -1401.21639 EV
          CORE-CORE REPULSION     =        434.02935 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         14.231469 EV
          HOMO LUMO ENERGIES (EV) =        -14.231  0.761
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
AM1 1SCF
 fluorine, AM1 single point
 at the fixed geometry of molecules.txt
  F     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0000
  F     0.00000000 +1   0.00000000 +1   1.41200000 +1                         0.0000



                 Parameters used

      Parameter Type  Element    Parameter
            USS           F      -136.105579
            UPP           F      -104.889885
            BETAS         F       -69.590277
            BETAP         F       -27.922360
            ZS            F         3.770082
            ZP            F         2.494670
            ALP           F         5.517800
            GSS           F        16.920000
            GSP           F        17.250000
            GPP           F        16.710000
            GP2           F        14.910000
            HSP           F         4.830000
            FN11          F         0.242079
            FN21          F         4.800000
            FN31          F         0.930000
            FN12          F         0.003607
            FN22          F         4.600000
            FN32          F         1.660000
            ALPB_F        F         0.000000
            XFAC_F        F         0.000000
