

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: N2 O  =     3 atoms

MNDO 1SCF
 nitrous_oxide, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         31.00904 KCAL/MOL =     129.74181 KJ/MOL
          TOTAL ENERGY            =       -734.03925 EV
          ELECTRONIC ENERGY       =      -1452.19301 EV
          CORE-CORE REPULSION     =        718.15376 EV
          DIPOLE                  =          0.78610 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          8
          IONIZATION POTENTIAL    =         11.880241 EV
          HOMO LUMO ENERGIES (EV) =        -11.880  0.323
          MOLECULAR WEIGHT        =         44.013
          COSMO AREA              =         65.80 SQUARE ANGSTROMS
          COSMO VOLUME            =         46.47 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            O     3    N     1     2.31200
            O     3    N     1     0.00000
            N     1    N     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDO 1SCF
 nitrous_oxide, MNDO single point
 at the fixed geometry of molecules.txt
  N     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0638
  N     0.00000000 +1   0.00000000 +1   1.12800000 +1                         0.3351
  O     0.00000000 +1   0.00000000 +1   2.31200000 +1                        -0.2713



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
            USS           O       -99.644309
            UPP           O       -77.797472
            BETAS         O       -32.688082
            BETAP         O       -32.688082
            ZS            O         2.699905
            ZP            O         2.699905
            ALP           O         3.160604
            GSS           O        15.420000
            GSP           O        14.480000
            GPP           O        14.520000
            GP2           O        12.980000
            HSP           O         3.940000
            ALPB_N        O         0.000000
            XFAC_N        O         0.000000
            ALPB_O        O         0.000000
            XFAC_O        O         0.000000
