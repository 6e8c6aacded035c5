

                     SUMMARY OF PM3 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H4  =     5 atoms

PM3 1SCF
 methane, PM3 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -13.00877 KCAL/MOL =     -54.42869 KJ/MOL
          TOTAL ENERGY            =       -180.53525 EV
          ELECTRONIC ENERGY       =       -384.50548 EV
          CORE-CORE REPULSION     =        203.97024 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       Td
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         13.629876 EV
          HOMO LUMO ENERGIES (EV) =        -13.630  4.227
          MOLECULAR WEIGHT        =         16.043
          COSMO AREA              =         54.87 SQUARE ANGSTROMS
          COSMO VOLUME            =         37.11 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     4    H     3     1.77996
            H     5    H     2     1.77996
            H     2    H     3     1.25862
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM3 1SCF
 methane, PM3 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.1106
  H     0.00000000 +1   0.00000000 +1   1.09000000 +1                         0.0276
  H    -1.02766200 +1   0.00000000 +1  -0.36333300 +1                         0.0276
  H     0.51383100 +1   0.88998100 +1  -0.36333300 +1                         0.0276
  H     0.51383100 +1  -0.88998100 +1  -0.36333300 +1                         0.0276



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
