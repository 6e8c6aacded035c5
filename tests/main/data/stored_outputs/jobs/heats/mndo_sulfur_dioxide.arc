

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: O2 S  =     3 atoms

MNDO 1SCF
 sulfur_dioxide, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         12.44338 KCAL/MOL =      52.06312 KJ/MOL
          TOTAL ENERGY            =       -869.25463 EV
          ELECTRONIC ENERGY       =      -1677.94111 EV
          CORE-CORE REPULSION     =        808.68648 EV
          DIPOLE                  =          2.86458 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          9
          IONIZATION POTENTIAL    =         11.670484 EV
          HOMO LUMO ENERGIES (EV) =        -11.670 -1.790
          MOLECULAR WEIGHT        =         64.063
          COSMO AREA              =         74.64 SQUARE ANGSTROMS
          COSMO VOLUME            =         57.12 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            O     3    O     2     2.46978
            S     1    O     3     0.72306
            S     1    O     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDO 1SCF
 sulfur_dioxide, MNDO single point
 at the fixed geometry of molecules.txt
  S     0.00000000 +1   0.00000000 +1   0.00000000 +1                         1.2322
  O     0.00000000 +1   0.00000000 +1   1.43100000 +1                        -0.6161
  O    -1.24793100 +1   0.00000000 +1  -0.70030600 +1                        -0.6161



                 Parameters used

      Parameter Type  Element    Parameter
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
            ALPB_O        O         0.000000
            XFAC_O        O         0.000000
            USS           S       -72.242281
            UPP           S       -56.973207
            BETAS         S       -10.761670
            BETAP         S       -10.108433
            ZS            S         2.312962
            ZP            S         2.009146
            ALP           S         2.478026
            GSS           S        12.880000
            GSP           S        11.260000
            GPP           S         9.900000
            GP2           S         8.830000
            HSP           S         2.260000
            ALPB_O        S         0.000000
            XFAC_O        S         0.000000
            ALPB_S        S         0.000000
            XFAC_S        S         0.000000
