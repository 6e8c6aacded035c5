

                     SUMMARY OF PM3 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 O  =     3 atoms

PM3 1SCF
 water, PM3 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -53.24518 KCAL/MOL =    -222.77785 KJ/MOL
          TOTAL ENERGY            =       -324.89922 EV
          ELECTRONIC ENERGY       =       -473.78846 EV
          CORE-CORE REPULSION     =        148.88924 EV
          DIPOLE                  =          1.76128 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         12.333956 EV
          HOMO LUMO ENERGIES (EV) =        -12.334  4.084
          MOLECULAR WEIGHT        =         18.015
          COSMO AREA              =         42.48 SQUARE ANGSTROMS
          COSMO VOLUME            =         25.21 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.51338
            O     1    H     2     0.58589
            O     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM3 1SCF
 water, PM3 single point
 at the fixed geometry of molecules.txt
  O     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.3507
  H     0.00000000 +1   0.00000000 +1   0.95700000 +1                         0.1754
  H    -0.92651700 +1   0.00000000 +1  -0.23961400 +1                         0.1754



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
