

                     SUMMARY OF PM3 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H3 Br  =     5 atoms

PM3 1SCF
 bromomethane, PM3 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -1.84070 KCAL/MOL =      -7.70148 KJ/MOL
          TOTAL ENERGY            =       -518.41773 EV
          ELECTRONIC ENERGY       =       -958.68856 EV
          CORE-CORE REPULSION     =        440.27084 EV
          DIPOLE                  =          1.52571 DEBYE    POINT GROUP:       C3v
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         11.013112 EV
          HOMO LUMO ENERGIES (EV) =        -11.013 -0.081
          MOLECULAR WEIGHT        =         94.939
          COSMO AREA              =         82.68 SQUARE ANGSTROMS
          COSMO VOLUME            =         65.98 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     4   Br     2     2.49205
            H     5    H     3     1.79856
           Br     2    H     3     1.41594
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM3 1SCF
 bromomethane, PM3 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0586
 Br     0.00000000 +1   0.00000000 +1   1.93400000 +1                        -0.1147
  H    -1.03840100 +1   0.00000000 +1  -0.33139600 +1                         0.0578
  H     0.51920100 +1   0.89928200 +1  -0.33139600 +1                         0.0578
  H     0.51920100 +1  -0.89928200 +1  -0.33139600 +1                         0.0578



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
            USS           BR     -116.619311
            UPP           BR      -74.227129
            BETAS         BR      -31.171342
            BETAP         BR       -6.814013
            ZS            BR        5.348457
            ZP            BR        2.127590
            ALP           BR        2.511842
            GSS           BR       15.943425
            GSP           BR       16.061680
            GPP           BR        8.282763
            GP2           BR        7.816849
            HSP           BR        0.578869
            FN11          BR        0.960458
            FN21          BR        5.976508
            FN31          BR        2.321654
            FN12          BR       -0.954916
            FN22          BR        5.944703
            FN32          BR        2.328142
            ALPB_H        BR        0.000000
            XFAC_H        BR        0.000000
            ALPB_C        BR        0.000000
            XFAC_C        BR        0.000000
            ALPB_BR       BR        0.000000
            XFAC_BR       BR        0.000000
