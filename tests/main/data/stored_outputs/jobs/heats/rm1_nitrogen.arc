

                     SUMMARY OF RM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: N2  =     2 atoms

RM1 1SCF
 nitrogen, RM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         33.83792 KCAL/MOL =     141.57786 KJ/MOL
          TOTAL ENERGY            =       -418.50823 EV
          ELECTRONIC ENERGY       =       -669.60673 EV
          CORE-CORE REPULSION     =        251.09850 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          NO. OF FILLED LEVELS    =          5
          IONIZATION POTENTIAL    =         13.060893 EV
          HOMO LUMO ENERGIES (EV) =        -13.061  0.808
          MOLECULAR WEIGHT        =         28.014
          COSMO AREA              =         54.70 SQUARE ANGSTROMS
          COSMO VOLUME            =         36.92 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            N     2    N     1     1.09800
            N     2    N     1     0.00000
            N     1    N     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
RM1 1SCF
 nitrogen, RM1 single point
 at the fixed geometry of molecules.txt
  N     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0000
  N     0.00000000 +1   0.00000000 +1   1.09800000 +1                         0.0000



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
