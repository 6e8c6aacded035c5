

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 S  =     3 atoms

AM1 1SCF
 hydrogen_sulfide, AM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =          1.43271 KCAL/MOL =       5.99445 KJ/MOL
          TOTAL ENERGY            =       -221.86101 EV
          ELECTRONIC ENERGY       =       -331.15313 EV
          CORE-CORE REPULSION     =        109.29211 EV
          DIPOLE                  =          1.87023 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =          9.488449 EV
          HOMO LUMO ENERGIES (EV) =         -9.488  0.949
          MOLECULAR WEIGHT        =         34.081
          COSMO AREA              =         60.96 SQUARE ANGSTROMS
          COSMO VOLUME            =         44.32 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.92370
            S     1    H     2     0.92722
            S     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF
 hydrogen_sulfide, AM1 single point
 at the fixed geometry of molecules.txt
  S     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.1021
  H     0.00000000 +1   0.00000000 +1   1.33600000 +1                         0.0510
  H    -1.33510300 +1   0.00000000 +1  -0.04895600 +1                         0.0510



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
            USS           S       -56.694056
            UPP           S       -48.717049
            BETAS         S        -3.920566
            BETAP         S        -7.905278
            ZS            S         2.366515
            ZP            S         1.667263
            ALP           S         2.461648
            GSS           S        11.786329
            GSP           S         8.663127
            GPP           S        10.039308
            GP2           S         7.781688
            HSP           S         2.532137
            FN11          S        -0.509195
            FN21          S         4.593691
            FN31          S         0.770665
            FN12          S        -0.011863
            FN22          S         5.865731
            FN32          S         1.503313
            FN13          S         0.012334
            FN23          S        13.557336
            FN33          S         2.009173
            ALPB_H        S         0.000000
            XFAC_H        S         0.000000
            ALPB_S        S         0.000000
            XFAC_S        S         0.000000
