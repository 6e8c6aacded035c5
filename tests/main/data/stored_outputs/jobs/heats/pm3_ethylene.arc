

                     SUMMARY OF PM3 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C2 H4  =     6 atoms

PM3 1SCF
 ethylene, PM3 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         17.03319 KCAL/MOL =      71.26689 KJ/MOL
          TOTAL ENERGY            =       -297.87292 EV
          ELECTRONIC ENERGY       =       -721.83575 EV
          CORE-CORE REPULSION     =        423.96283 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D2h
          NO. OF FILLED LEVELS    =          6
          IONIZATION POTENTIAL    =         10.554079 EV
          HOMO LUMO ENERGIES (EV) =        -10.554  1.163
          MOLECULAR WEIGHT        =         28.054
          COSMO AREA              =         71.45 SQUARE ANGSTROMS
          COSMO VOLUME            =         53.16 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     5    H     4     3.08425
            H     3    H     6     2.96459
            C     1    C     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM3 1SCF
 ethylene, PM3 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.1573
  C     0.00000000 +1   0.00000000 +1   1.33500000 +1                        -0.1573
  H    -0.92794200 +1   0.00000000 +1  -0.56419800 +1                         0.0786
  H     0.92794200 +1   0.00000000 +1  -0.56419800 +1                         0.0786
  H    -0.92794200 +1   0.00000000 +1   1.89919800 +1                         0.0786
  H     0.92794200 +1  -0.00000000 +1   1.89919800 +1                         0.0786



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
