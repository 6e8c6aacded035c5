

                     SUMMARY OF PM3 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H O Cl  =     3 atoms

PM3 1SCF
 hypochlorous_acid, PM3 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -33.64692 KCAL/MOL =    -140.77871 KJ/MOL
          TOTAL ENERGY            =       -625.16875 EV
          ELECTRONIC ENERGY       =      -1058.77957 EV
          CORE-CORE REPULSION     =        433.61082 EV
          DIPOLE                  =          1.58607 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         10.474664 EV
          HOMO LUMO ENERGIES (EV) =        -10.475  0.594
          MOLECULAR WEIGHT        =         52.460
          COSMO AREA              =         67.41 SQUARE ANGSTROMS
          COSMO VOLUME            =         49.37 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3   Cl     2     2.12603
            O     1    H     3     0.75666
            O     1   Cl     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM3 1SCF
 hypochlorous_acid, PM3 single point
 at the fixed geometry of molecules.txt
  O     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.3172
 Cl     0.00000000 +1   0.00000000 +1   1.69000000 +1                         0.1188
  H    -0.95188900 +1   0.00000000 +1  -0.21102900 +1                         0.1984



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
            USS           CL     -100.626747
            UPP           CL      -53.614396
            BETAS         CL      -27.528560
            BETAP         CL      -11.593922
            ZS            CL        2.246210
            ZP            CL        2.151010
            ALP           CL        2.517296
            GSS           CL       16.013601
            GSP           CL        8.048115
            GPP           CL        7.522215
            GP2           CL        7.504154
            HSP           CL        3.481153
            FN11          CL       -0.171591
            FN21          CL        6.000802
            FN31          CL        1.087502
            FN12          CL       -0.013458
            FN22          CL        1.966618
            FN32          CL        2.292891
            ALPB_H        CL        0.000000
            XFAC_H        CL        0.000000
            ALPB_O        CL        0.000000
            XFAC_O        CL        0.000000
            ALPB_CL       CL        0.000000
            XFAC_CL       CL        0.000000
