

                     SUMMARY OF PM3 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C Cl4  =     5 atoms

PM3 1SCF
 tetrachloromethane, PM3 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -25.47960 KCAL/MOL =    -106.60667 KJ/MOL
          TOTAL ENERGY            =      -1385.55361 EV
          ELECTRONIC ENERGY       =      -3580.51590 EV
          CORE-CORE REPULSION     =       2194.96229 EV
          DIPOLE                  =          0.00002 DEBYE    POINT GROUP:       Td
          NO. OF FILLED LEVELS    =         16
          IONIZATION POTENTIAL    =         11.008160 EV
          HOMO LUMO ENERGIES (EV) =        -11.008 -0.731
          MOLECULAR WEIGHT        =        153.823
          COSMO AREA              =        132.67 SQUARE ANGSTROMS
          COSMO VOLUME            =        126.76 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
           Cl     5   Cl     4     2.88550
           Cl     3   Cl     2     2.88550
           Cl     2   Cl     4     2.04036
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM3 1SCF
 tetrachloromethane, PM3 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.2077
 Cl     0.00000000 +1   0.00000000 +1   1.76700000 +1                         0.0519
 Cl    -1.66594400 +1   0.00000000 +1  -0.58899900 +1                         0.0519
 Cl     0.83297200 +1   1.44275000 +1  -0.58899900 +1                         0.0519
 Cl     0.83297200 +1  -1.44275000 +1  -0.58899900 +1                         0.0519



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
            USS           CL     -100.626747
            UPP           CL      -53.614396
            BETAS         CL      -27.528560
            BETAP         CL      -11.593922
            ZS            CL        2.246210
            ZP            CL        2.151010
            ALP           CL        2.517296
            GSS           CL       16.013601
            GSP           CL        8.048115
            GPP           CL        7.522215
            GP2           CL        7.504154
            HSP           CL        3.481153
            FN11          CL       -0.171591
            FN21          CL        6.000802
            FN31          CL        1.087502
            FN12          CL       -0.013458
            FN22          CL        1.966618
            FN32          CL        2.292891
            ALPB_C        CL        0.000000
            XFAC_C        CL        0.000000
            ALPB_CL       CL        0.000000
            XFAC_CL       CL        0.000000
