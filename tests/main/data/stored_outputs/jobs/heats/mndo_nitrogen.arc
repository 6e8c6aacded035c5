

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: N2  =     2 atoms

MNDO 1SCF
 nitrogen, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =          8.33377 KCAL/MOL =      34.86851 KJ/MOL
          TOTAL ENERGY            =       -414.57131 EV
          ELECTRONIC ENERGY       =       -670.88219 EV
          CORE-CORE REPULSION     =        256.31088 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          NO. OF FILLED LEVELS    =          5
          IONIZATION POTENTIAL    =         14.861630 EV
          HOMO LUMO ENERGIES (EV) =        -14.862  1.111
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
MNDO 1SCF
 nitrogen, MNDO single point
 at the fixed geometry of molecules.txt
  N     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0000
  N     0.00000000 +1   0.00000000 +1   1.09800000 +1                         0.0000



                 Parameters used

      Parameter Type  Element    Parameter
            USS           N       -71.932122
            UPP           N       -57.172319
            BETAS         N       -20.495758
            BETAP         N       -20.495758
            ZS            N         2.255614
            ZP            N         2.255614
            ALP           N         2.861342
            GSS           N        13.590000
            GSP           N        12.660000
            GPP           N        12.980000
            GP2           N        11.590000
            HSP           N         3.140000
            ALPB_N        N         0.000000
            XFAC_N        N         0.000000
