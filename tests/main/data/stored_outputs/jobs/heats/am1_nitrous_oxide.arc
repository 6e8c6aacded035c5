

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: N2 O  =     3 atoms

AM1 1SCF
 nitrous_oxide, AM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         28.51798 KCAL/MOL =     119.31923 KJ/MOL
          TOTAL ENERGY            =       -732.06137 EV
          ELECTRONIC ENERGY       =      -1448.78444 EV
          CORE-CORE REPULSION     =        716.72307 EV
          DIPOLE                  =          0.71400 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          8
          IONIZATION POTENTIAL    =         12.084362 EV
          HOMO LUMO ENERGIES (EV) =        -12.084  0.380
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
AM1 1SCF
 nitrous_oxide, AM1 single point
 at the fixed geometry of molecules.txt
  N     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0687
  N     0.00000000 +1   0.00000000 +1   1.12800000 +1                         0.3527
  O     0.00000000 +1   0.00000000 +1   2.31200000 +1                        -0.2840



                 Parameters used

      Parameter Type  Element    Parameter
            USS           N       -71.860000
            UPP           N       -57.167581
            BETAS         N       -20.299110
            BETAP         N       -18.238666
            ZS            N         2.315410
            ZP            N         2.157940
            ALP           N         2.947286
            GSS           N        13.590000
            GSP           N        12.660000
            GPP           N        12.980000
            GP2           N        11.590000
            HSP           N         3.140000
            FN11          N         0.025251
            FN21          N         5.000000
            FN31          N         1.500000
            FN12          N         0.028953
            FN22          N         5.000000
            FN32          N         2.100000
            FN13          N        -0.005806
            FN23          N         2.000000
            FN33          N         2.400000
            ALPB_N        N         0.000000
            XFAC_N        N         0.000000
            USS           O       -97.830000
            UPP           O       -78.262380
            BETAS         O       -29.272773
            BETAP         O       -29.272773
            ZS            O         3.108032
            ZP            O         2.524039
            ALP           O         4.455371
            GSS           O        15.420000
            GSP           O        14.480000
            GPP           O        14.520000
            GP2           O        12.980000
            HSP           O         3.940000
            FN11          O         0.280962
            FN21          O         5.000000
            FN31          O         0.847918
            FN12          O         0.081430
            FN22          O         7.000000
            FN32          O         1.445071
            ALPB_N        O         0.000000
            XFAC_N        O         0.000000
            ALPB_O        O         0.000000
            XFAC_O        O         0.000000
