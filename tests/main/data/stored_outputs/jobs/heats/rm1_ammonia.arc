

                     SUMMARY OF RM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H3 N  =     4 atoms

RM1 1SCF
 ammonia, RM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -6.25860 KCAL/MOL =     -26.18599 KJ/MOL
          TOTAL ENERGY            =       -252.91930 EV
          ELECTRONIC ENERGY       =       -438.39090 EV
          CORE-CORE REPULSION     =        185.47160 EV
          DIPOLE                  =          1.99637 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         10.225084 EV
          HOMO LUMO ENERGIES (EV) =        -10.225  3.669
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
RM1 1SCF
 ammonia, RM1 single point
 at the fixed geometry of molecules.txt
  N     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.4316
  H     0.00000000 +1   0.00000000 +1   1.01200000 +1                         0.1448
  H    -0.96931600 +1   0.00000000 +1  -0.29080900 +1                         0.1434
  H     0.37874200 +1   0.89226000 +1  -0.29080900 +1                         0.1434



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.960677
            BETAS         H        -5.765445
            ZS            H         1.082674
            ALP           H         3.068360
            GSS           H        13.983213
            FN11          H         0.102889
            FN21          H         5.901723
            FN31          H         1.175012
            FN12          H         0.064575
            FN22          H         6.417857
            FN32          H         1.938445
            FN13          H        -0.035674
            FN23          H         2.804731
            FN33          H         1.636552
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
            USS           N       -70.851237
            UPP           N       -57.977309
            BETAS         N       -20.871246
            BETAP         N       -16.671719
            ZS            N         2.374472
            ZP            N         1.978126
            ALP           N         2.964225
            GSS           N        13.087362
            GSP           N        13.212268
            GPP           N        13.699243
            GP2           N        11.941040
            HSP           N         5.000008
            FN11          N         0.060734
            FN21          N         4.588929
            FN31          N         1.378739
            FN12          N         0.024386
            FN22          N         4.627305
            FN32          N         2.083707
            FN13          N        -0.022834
            FN23          N         2.052747
            FN33          N         1.867638
            ALPB_H        N         0.000000
            XFAC_H        N         0.000000
            ALPB_N        N         0.000000
            XFAC_N        N         0.000000
