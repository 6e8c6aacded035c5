

                     SUMMARY OF RM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: N2 O  =     3 atoms

RM1 1SCF
 nitrous_oxide, RM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         24.78415 KCAL/MOL =     103.69688 KJ/MOL
          TOTAL ENERGY            =       -733.52392 EV
          ELECTRONIC ENERGY       =      -1436.82346 EV
          CORE-CORE REPULSION     =        703.29955 EV
          DIPOLE                  =          0.43406 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          8
          IONIZATION POTENTIAL    =         12.167760 EV
          HOMO LUMO ENERGIES (EV) =        -12.168  0.433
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
RM1 1SCF
 nitrous_oxide, RM1 single point
 at the fixed geometry of molecules.txt
  N     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.1042
  N     0.00000000 +1   0.00000000 +1   1.12800000 +1                         0.3476
  O     0.00000000 +1   0.00000000 +1   2.31200000 +1                        -0.2434



                 Parameters used

      Parameter Type  Element    Parameter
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
            ALPB_N        N         0.000000
            XFAC_N        N         0.000000
            USS           O       -96.949481
            UPP           O       -77.890930
            BETAS         O       -29.851012
            BETAP         O       -29.151013
            ZS            O         3.179369
            ZP            O         2.553619
            ALP           O         4.171967
            GSS           O        14.002428
            GSP           O        14.956250
            GPP           O        14.145151
            GP2           O        12.703255
            HSP           O         3.932172
            FN11          O         0.230935
            FN21          O         5.218287
            FN31          O         0.903636
            FN12          O         0.058599
            FN22          O         7.429329
            FN32          O         1.517546
            ALPB_N        O         0.000000
            XFAC_N        O         0.000000
            ALPB_O        O         0.000000
            XFAC_O        O         0.000000
