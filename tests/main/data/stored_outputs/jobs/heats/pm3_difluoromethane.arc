

                     SUMMARY OF PM3 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H2 F2  =     5 atoms

PM3 1SCF
 difluoromethane, PM3 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =       -102.72254 KCAL/MOL =    -429.79111 KJ/MOL
          TOTAL ENERGY            =      -1030.43288 EV
          ELECTRONIC ENERGY       =      -2005.11297 EV
          CORE-CORE REPULSION     =        974.68009 EV
          DIPOLE                  =          1.71152 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =         10
          IONIZATION POTENTIAL    =         12.810751 EV
          HOMO LUMO ENERGIES (EV) =        -12.811  1.888
          MOLECULAR WEIGHT        =         52.023
          COSMO AREA              =         71.61 SQUARE ANGSTROMS
          COSMO VOLUME            =         52.80 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            F     3    F     2     2.20261
            H     4    H     5     1.76338
            F     2    H     4     1.43817
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM3 1SCF
 difluoromethane, PM3 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.1984
  F     0.00000000 +1   0.00000000 +1   1.35700000 +1                        -0.1461
  F    -1.28687500 +1   0.00000000 +1  -0.43058200 +1                        -0.1410
  H     0.54030100 +1   0.88169100 +1  -0.35404200 +1                         0.0444
  H     0.54030100 +1  -0.88169100 +1  -0.35404200 +1                         0.0444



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
            USS           F      -110.435303
            UPP           F      -105.685047
            BETAS         F       -48.405939
            BETAP         F       -27.744660
            ZS            F         4.708555
            ZP            F         2.491178
            ALP           F         3.358921
            GSS           F        10.496667
            GSP           F        16.073689
            GPP           F        14.817256
            GP2           F        14.418393
            HSP           F         0.727763
            FN11          F        -0.012166
            FN21          F         6.023574
            FN31          F         1.856859
            FN12          F        -0.002852
            FN22          F         6.003717
            FN32          F         2.636158
            ALPB_H        F         0.000000
            XFAC_H        F         0.000000
            ALPB_C        F         0.000000
            XFAC_C        F         0.000000
            ALPB_F        F         0.000000
            XFAC_F        F         0.000000
