

                     SUMMARY OF PM3 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C3 H8  =    11 atoms

PM3 1SCF
 propane, PM3 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -23.26057 KCAL/MOL =     -97.32224 KJ/MOL
          TOTAL ENERGY            =       -479.59135 EV
          ELECTRONIC ENERGY       =      -1616.48061 EV
          CORE-CORE REPULSION     =       1136.88926 EV
          DIPOLE                  =          0.00582 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =         10
          IONIZATION POTENTIAL    =         11.605473 EV
          HOMO LUMO ENERGIES (EV) =        -11.605  3.689
          MOLECULAR WEIGHT        =         44.096
          COSMO AREA              =         96.18 SQUARE ANGSTROMS
          COSMO VOLUME            =         79.34 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     7    H     4     4.31917
            H    10    H     9     2.77376
            H     8    H    11     2.72239
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM3 1SCF
 propane, PM3 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.1087
  C     0.00000000 +1   0.00000000 +1   1.52600000 +1                        -0.0963
  C     1.41085700 +1   0.00000000 +1   2.10751300 +1                        -0.1091
  H    -1.01853600 +1  -0.00000000 +1  -0.39097900 +1                         0.0368
  H     0.50926800 +1  -0.88207800 +1  -0.39097900 +1                         0.0374
  H     0.50926800 +1   0.88207800 +1  -0.39097900 +1                         0.0374
  H     1.38420200 +1   0.00000000 +1   3.19818800 +1                         0.0368
  H     1.96640300 +1   0.88207800 +1   1.78566200 +1                         0.0373
  H     1.96640300 +1  -0.88207800 +1   1.78566200 +1                         0.0373
  H    -0.54014400 +1   0.88143600 +1   1.89004900 +1                         0.0456
  H    -0.54014400 +1  -0.88143600 +1   1.89004900 +1                         0.0456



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
