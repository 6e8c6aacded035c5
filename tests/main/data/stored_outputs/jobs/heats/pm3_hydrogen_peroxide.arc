

                     SUMMARY OF PM3 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 O2  =     4 atoms

PM3 1SCF
 hydrogen_peroxide, PM3 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -38.43667 KCAL/MOL =    -160.81901 KJ/MOL
          TOTAL ENERGY            =       -616.18199 EV
          ELECTRONIC ENERGY       =      -1151.25866 EV
          CORE-CORE REPULSION     =        535.07667 EV
          DIPOLE                  =          1.67085 DEBYE    POINT GROUP:       C2
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         12.017242 EV
          HOMO LUMO ENERGIES (EV) =        -12.017  1.650
          MOLECULAR WEIGHT        =         34.014
          COSMO AREA              =         57.48 SQUARE ANGSTROMS
          COSMO VOLUME            =         38.34 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     4    H     3     2.37545
            O     2    O     1     0.97000
            O     1    H     4     0.53581
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM3 1SCF
 hydrogen_peroxide, PM3 single point
 at the fixed geometry of molecules.txt
  O     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.1932
  O     0.00000000 +1   0.00000000 +1   1.46400000 +1                        -0.1932
  H    -0.95204200 +1   0.00000000 +1  -0.15761000 +1                         0.1932
  H     0.34892500 +1  -0.88579700 +1   1.62161000 +1                         0.1932



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -13.073321
            BETAS         H        -5.626512
            ZS            H         0.967807
            ALP           H         3.356386
            GSS           H        14.794208
            FN11          H         1.128750
            FN21          H         5.096282
            FN31          H         1.537465
            FN12          H        -1.060329
            FN22          H         6.003788
            FN32          H         1.570189
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
            USS           O       -86.993002
            UPP           O       -71.879580
            BETAS         O       -45.202651
            BETAP         O       -24.752515
            ZS            O         3.796544
            ZP            O         2.389402
            ALP           O         3.217102
            GSS           O        15.755760
            GSP           O        10.621160
            GPP           O        13.654016
            GP2           O        12.406095
            HSP           O         0.593883
            FN11          O        -1.131128
            FN21          O         6.002477
            FN31          O         1.607311
            FN12          O         1.137891
            FN22          O         5.950512
            FN32          O         1.598395
            ALPB_H        O         0.000000
            XFAC_H        O         0.000000
            ALPB_O        O         0.000000
            XFAC_O        O         0.000000
