

                     SUMMARY OF PM3 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H3 N  =     4 atoms

PM3 1SCF
 ammonia, PM3 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -2.75530 KCAL/MOL =     -11.52817 KJ/MOL
          TOTAL ENERGY            =       -208.63144 EV
          ELECTRONIC ENERGY       =       -391.97426 EV
          CORE-CORE REPULSION     =        183.34282 EV
          DIPOLE                  =          1.58539 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =          9.820018 EV
          HOMO LUMO ENERGIES (EV) =         -9.820  3.326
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
PM3 1SCF
 ammonia, PM3 single point
 at the fixed geometry of molecules.txt
  N     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.0069
  H     0.00000000 +1   0.00000000 +1   1.01200000 +1                        -0.0017
  H    -0.96931600 +1   0.00000000 +1  -0.29080900 +1                        -0.0026
  H     0.37874200 +1   0.89226000 +1  -0.29080900 +1                        -0.0026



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
            USS           N       -49.335672
            UPP           N       -47.509736
            BETAS         N       -14.062521
            BETAP         N       -20.043848
            ZS            N         2.028094
            ZP            N         2.313728
            ALP           N         2.830545
            GSS           N        11.904787
            GSP           N         7.348565
            GPP           N        11.754672
            GP2           N        10.807277
            HSP           N         1.136713
            FN11          N         1.501674
            FN21          N         5.901148
            FN31          N         1.710740
            FN12          N        -1.505772
            FN22          N         6.004658
            FN32          N         1.716149
            ALPB_H        N         0.000000
            XFAC_H        N         0.000000
            ALPB_N        N         0.000000
            XFAC_N        N         0.000000
