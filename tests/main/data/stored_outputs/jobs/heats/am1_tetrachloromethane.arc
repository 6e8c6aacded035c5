

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C Cl4  =     5 atoms

AM1 1SCF
 tetrachloromethane, AM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -28.07308 KCAL/MOL =    -117.45777 KJ/MOL
          TOTAL ENERGY            =      -1623.26589 EV
          ELECTRONIC ENERGY       =      -3815.86575 EV
          CORE-CORE REPULSION     =       2192.59987 EV
          DIPOLE                  =          0.00003 DEBYE    POINT GROUP:       Td
          NO. OF FILLED LEVELS    =         16
          IONIZATION POTENTIAL    =         12.389654 EV
          HOMO LUMO ENERGIES (EV) =        -12.390 -1.170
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
AM1 1SCF
 tetrachloromethane, AM1 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.0353
 Cl     0.00000000 +1   0.00000000 +1   1.76700000 +1                        -0.0088
 Cl    -1.66594400 +1   0.00000000 +1  -0.58899900 +1                        -0.0088
 Cl     0.83297200 +1   1.44275000 +1  -0.58899900 +1                        -0.0088
 Cl     0.83297200 +1  -1.44275000 +1  -0.58899900 +1                        -0.0088



                 Parameters used

      Parameter Type  Element    Parameter
            USS           C       -52.028658
            UPP           C       -39.614239
            BETAS         C       -15.715783
            BETAP         C        -7.719283
            ZS            C         1.808665
            ZP            C         1.685116
            ALP           C         2.648274
            GSS           C        12.230000
            GSP           C        11.470000
            GPP           C        11.080000
            GP2           C         9.840000
            HSP           C         2.430000
            FN11          C         0.011355
            FN21          C         5.000000
            FN31          C         1.600000
            FN12          C         0.045924
            FN22          C         5.000000
            FN32          C         1.850000
            FN13          C        -0.020061
            FN23          C         5.000000
            FN33          C         2.050000
            FN14          C        -0.001260
            FN24          C         5.000000
            FN34          C         2.650000
            ALPB_C        C         0.000000
            XFAC_C        C         0.000000
            USS           CL     -111.613948
            UPP           CL      -76.640107
            BETAS         CL      -24.594670
            BETAP         CL      -14.637216
            ZS            CL        3.631376
            ZP            CL        2.076799
            ALP           CL        2.919368
            GSS           CL       15.030000
            GSP           CL       13.160000
            GPP           CL       11.300000
            GP2           CL        9.970000
            HSP           CL        2.420000
            FN11          CL        0.094243
            FN21          CL        4.000000
            FN31          CL        1.300000
            FN12          CL        0.027168
            FN22          CL        4.000000
            FN32          CL        2.100000
            ALPB_C        CL        0.000000
            XFAC_C        CL        0.000000
            ALPB_CL       CL        0.000000
            XFAC_CL       CL        0.000000
