

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H F  =     2 atoms

AM1 1SCF
 hydrogen_fluoride, AM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -68.90436 KCAL/MOL =    -288.29585 KJ/MOL
          TOTAL ENERGY            =       -499.75350 EV
          ELECTRONIC ENERGY       =       -582.88559 EV
          CORE-CORE REPULSION     =         83.13209 EV
          DIPOLE                  =          1.76356 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         13.987194 EV
          HOMO LUMO ENERGIES (EV) =        -13.987  5.605
          MOLECULAR WEIGHT        =         20.006
          COSMO AREA              =         39.47 SQUARE ANGSTROMS
          COSMO VOLUME            =         23.02 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     2    F     1     0.91700
            H     2    F     1     0.00000
            F     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF
 hydrogen_fluoride, AM1 single point
 at the fixed geometry of molecules.txt
  F     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.2803
  H     0.00000000 +1   0.00000000 +1   0.91700000 +1                         0.2803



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
            USS           F      -136.105579
            UPP           F      -104.889885
            BETAS         F       -69.590277
            BETAP         F       -27.922360
            ZS            F         3.770082
            ZP            F         2.494670
            ALP           F         5.517800
            GSS           F        16.920000
            GSP           F        17.250000
            GPP           F        16.710000
            GP2           F        14.910000
            HSP           F         4.830000
            FN11          F         0.242079
            FN21          F         4.800000
            FN31          F         0.930000
            FN12          F         0.003607
            FN22          F         4.600000
            FN32          F         1.660000
            ALPB_H        F         0.000000
            XFAC_H        F         0.000000
            ALPB_F        F         0.000000
            XFAC_F        F         0.000000
