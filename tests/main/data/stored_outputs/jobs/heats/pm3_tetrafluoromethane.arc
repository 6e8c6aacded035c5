

                     SUMMARY OF PM3 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C F4  =     5 atoms

PM3 1SCF
 tetrafluoromethane, PM3 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =       -223.91632 KCAL/MOL =    -936.86590 KJ/MOL
          TOTAL ENERGY            =      -1881.69562 EV
          ELECTRONIC ENERGY       =      -4439.16608 EV
          CORE-CORE REPULSION     =       2557.47045 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       Td
          NO. OF FILLED LEVELS    =         16
          IONIZATION POTENTIAL    =         16.810898 EV
          HOMO LUMO ENERGIES (EV) =        -16.811  0.684
          MOLECULAR WEIGHT        =         88.003
          COSMO AREA              =         86.94 SQUARE ANGSTROMS
          COSMO VOLUME            =         69.02 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            F     4    F     3     2.15392
            F     5    F     2     2.15392
            F     2    F     4     1.52305
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM3 1SCF
 tetrafluoromethane, PM3 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.4571
  F     0.00000000 +1   0.00000000 +1   1.31900000 +1                        -0.1143
  F    -1.24356500 +1   0.00000000 +1  -0.43966600 +1                        -0.1143
  F     0.62178300 +1   1.07695900 +1  -0.43966600 +1                        -0.1143
  F     0.62178300 +1  -1.07695900 +1  -0.43966600 +1                        -0.1143



                 Parameters used

      Parameter Type  Element    Parameter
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
            ALPB_C        F         0.000000
            XFAC_C        F         0.000000
            ALPB_F        F         0.000000
            XFAC_F        F         0.000000
