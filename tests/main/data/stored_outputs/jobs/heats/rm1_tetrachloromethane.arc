

                     SUMMARY OF RM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C Cl4  =     5 atoms

RM1 1SCF
 tetrachloromethane, RM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -20.22785 KCAL/MOL =     -84.63330 KJ/MOL
          TOTAL ENERGY            =      -1661.06389 EV
          ELECTRONIC ENERGY       =      -3863.33029 EV
          CORE-CORE REPULSION     =       2202.26641 EV
          DIPOLE                  =          0.00001 DEBYE    POINT GROUP:       Td
          NO. OF FILLED LEVELS    =         16
          IONIZATION POTENTIAL    =         11.891704 EV
          HOMO LUMO ENERGIES (EV) =        -11.892 -1.850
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
RM1 1SCF
 tetrachloromethane, RM1 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.3111
 Cl     0.00000000 +1   0.00000000 +1   1.76700000 +1                        -0.0778
 Cl    -1.66594400 +1   0.00000000 +1  -0.58899900 +1                        -0.0778
 Cl     0.83297200 +1   1.44275000 +1  -0.58899900 +1                        -0.0778
 Cl     0.83297200 +1  -1.44275000 +1  -0.58899900 +1                        -0.0778



                 Parameters used

      Parameter Type  Element    Parameter
            USS           C       -51.725560
            UPP           C       -39.407289
            BETAS         C       -15.459324
            BETAP         C        -8.236086
            ZS            C         1.850188
            ZP            C         1.768301
            ALP           C         2.792821
            GSS           C        13.053124
            GSP           C        11.334794
            GPP           C        10.951137
            GP2           C         9.723951
            HSP           C         1.552151
            FN11          C         0.074623
            FN21          C         5.739216
            FN31          C         1.043970
            FN12          C         0.011770
            FN22          C         6.924017
            FN32          C         1.661596
            FN13          C         0.037207
            FN23          C         6.261589
            FN33          C         1.631587
            FN14          C        -0.002707
            FN24          C         9.000037
            FN34          C         2.795579
            ALPB_C        C         0.000000
            XFAC_C        C         0.000000
            USS           CL     -118.473069
            UPP           CL      -76.353303
            BETAS         CL      -19.924304
            BETAP         CL      -11.529352
            ZS            CL        3.864911
            ZP            CL        1.895931
            ALP           CL        3.693588
            GSS           CL       15.360231
            GSP           CL       13.306712
            GPP           CL       12.565026
            GP2           CL        9.663971
            HSP           CL        1.764899
            FN11          CL        0.129471
            FN21          CL        2.977244
            FN31          CL        1.467498
            FN12          CL        0.002889
            FN22          CL        7.098276
            FN32          CL        2.500027
            ALPB_C        CL        0.000000
            XFAC_C        CL        0.000000
            ALPB_CL       CL        0.000000
            XFAC_CL       CL        0.000000
