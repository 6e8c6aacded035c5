

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H Br  =     2 atoms

AM1 1SCF
 hydrogen_bromide, AM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -10.49336 KCAL/MOL =     -43.90423 KJ/MOL
          TOTAL ENERGY            =       -367.58459 EV
          ELECTRONIC ENERGY       =       -428.28989 EV
          CORE-CORE REPULSION     =         60.70530 EV
          DIPOLE                  =          1.37805 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         11.470948 EV
          HOMO LUMO ENERGIES (EV) =        -11.471  1.182
          MOLECULAR WEIGHT        =         80.912
          COSMO AREA              =         60.18 SQUARE ANGSTROMS
          COSMO VOLUME            =         43.66 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     2   Br     1     1.41400
            H     2   Br     1     0.00000
           Br     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF
 hydrogen_bromide, AM1 single point
 at the fixed geometry of molecules.txt
 Br     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0854
  H     0.00000000 +1   0.00000000 +1   1.41400000 +1                         0.0854



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.396427
            BETAS         H        -6.173787
            ZS            H         1.188078
            ALP           H         2.882324
            GSS           H        12.848000
            FN11          H         0.122796
            FN21          H         5.000000
            FN31          H         1.200000
            FN12          H         0.005090
            FN22          H         5.000000
            FN32          H         1.800000
            FN13          H        -0.018336
            FN23          H         2.000000
            FN33          H         2.100000
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
            USS           BR     -104.656063
            UPP           BR      -74.930052
            BETAS         BR      -19.399880
            BETAP         BR       -8.957195
            ZS            BR        3.064133
            ZP            BR        2.038333
            ALP           BR        2.576546
            GSS           BR       15.036440
            GSP           BR       13.034682
            GPP           BR       11.276325
            GP2           BR        9.854425
            HSP           BR        2.455868
            FN11          BR        0.066685
            FN21          BR        4.000000
            FN31          BR        1.500000
            FN12          BR        0.025568
            FN22          BR        4.000000
            FN32          BR        2.300000
            ALPB_H        BR        0.000000
            XFAC_H        BR        0.000000
            ALPB_BR       BR        0.000000
            XFAC_BR       BR        0.000000
