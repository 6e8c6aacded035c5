

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H3 N  =     4 atoms

MNDO 1SCF
 ammonia, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -6.22548 KCAL/MOL =     -26.04739 KJ/MOL
          TOTAL ENERGY            =       -250.23321 EV
          ELECTRONIC ENERGY       =       -437.24824 EV
          CORE-CORE REPULSION     =        187.01502 EV
          DIPOLE                  =          1.74313 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         11.064068 EV
          HOMO LUMO ENERGIES (EV) =        -11.064  4.232
          MOLECULAR WEIGHT        =         17.031
          COSMO AREA              =         47.75 SQUARE ANGSTROMS
          COSMO VOLUME            =         30.01 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.62385
            H     4    H     3     1.40209
            H     3    N     1     0.38443
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDO 1SCF
 ammonia, MNDO single point
 at the fixed geometry of molecules.txt
  N     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.2427
  H     0.00000000 +1   0.00000000 +1   1.01200000 +1                         0.0817
  H    -0.96931600 +1   0.00000000 +1  -0.29080900 +1                         0.0805
  H     0.37874200 +1   0.89226000 +1  -0.29080900 +1                         0.0805



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.906276
            BETAS         H        -6.989064
            ZS            H         1.331967
            ALP           H         2.544134
            GSS           H        12.848000
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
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
            ALPB_H        N         0.000000
            XFAC_H        N         0.000000
            ALPB_N        N         0.000000
            XFAC_N        N         0.000000
