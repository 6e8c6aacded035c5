

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: F2  =     2 atoms

MNDO 1SCF
 fluorine, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         24.42718 KCAL/MOL =     102.20330 KJ/MOL
          TOTAL ENERGY            =       -953.94660 EV
          ELECTRONIC ENERGY       =      -1388.77079 EV
          CORE-CORE REPULSION     =        434.82419 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         15.694136 EV
          HOMO LUMO ENERGIES (EV) =        -15.694 -0.670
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
MNDO 1SCF
 fluorine, MNDO single point
 at the fixed geometry of molecules.txt
  F     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0000
  F     0.00000000 +1   0.00000000 +1   1.41200000 +1                         0.0000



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
