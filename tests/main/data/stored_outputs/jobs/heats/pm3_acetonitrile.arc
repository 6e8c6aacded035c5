

                     SUMMARY OF PM3 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C2 H3 N  =     6 atoms

PM3 1SCF
 acetonitrile, PM3 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         23.51447 KCAL/MOL =      98.38454 KJ/MOL
          TOTAL ENERGY            =       -444.77311 EV
          ELECTRONIC ENERGY       =      -1131.12970 EV
          CORE-CORE REPULSION     =        686.35659 EV
          DIPOLE                  =          3.21602 DEBYE    POINT GROUP:       C3v
          NO. OF FILLED LEVELS    =          8
          IONIZATION POTENTIAL    =         12.376288 EV
          HOMO LUMO ENERGIES (EV) =        -12.376  1.444
          MOLECULAR WEIGHT        =         41.053
          COSMO AREA              =         81.77 SQUARE ANGSTROMS
          COSMO VOLUME            =         63.21 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     5    N     3     3.15981
            H     6    H     4     1.80250
            H     5    H     4     1.47392
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM3 1SCF
 acetonitrile, PM3 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.0481
  C     0.00000000 +1   0.00000000 +1   1.45800000 +1                        -0.1633
  N     0.00000000 +1   0.00000000 +1   2.61500000 +1                        -0.0690
  H     1.04067600 +1   0.00000000 +1  -0.36852300 +1                         0.0614
  H    -0.52033800 +1  -0.90125200 +1  -0.36852300 +1                         0.0614
  H    -0.52033800 +1   0.90125200 +1  -0.36852300 +1                         0.0614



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
            USS           C       -47.270320
            UPP           C       -36.266918
            BETAS         C       -11.910015
            BETAP         C        -9.802755
            ZS            C         1.565085
            ZP            C         1.842345
            ALP           C         2.707807
            GSS           C        11.200708
            GSP           C        10.265027
            GPP           C        10.796292
            GP2           C         9.042566
            HSP           C         2.290980
            FN11          C         0.050107
            FN21          C         6.003165
            FN31          C         1.642214
            FN12          C         0.050733
            FN22          C         6.002979
            FN32          C         0.892488
            ALPB_H        C         0.000000
            XFAC_H        C         0.000000
            ALPB_C        C         0.000000
            XFAC_C        C         0.000000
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
            ALPB_C        N         0.000000
            XFAC_C        N         0.000000
            ALPB_N        N         0.000000
            XFAC_N        N         0.000000
