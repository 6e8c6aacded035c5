

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: Cl F  =     2 atoms

AM1 1SCF
 chlorine_monofluoride, AM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -10.30705 KCAL/MOL =     -43.12471 KJ/MOL
          TOTAL ENERGY            =       -857.01225 EV
          ELECTRONIC ENERGY       =      -1242.17263 EV
          CORE-CORE REPULSION     =        385.16039 EV
          DIPOLE                  =          0.92459 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         12.343236 EV
          HOMO LUMO ENERGIES (EV) =        -12.343  0.069
          MOLECULAR WEIGHT        =         54.451
          COSMO AREA              =         64.73 SQUARE ANGSTROMS
          COSMO VOLUME            =         46.79 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            F     2   Cl     1     1.62800
            F     2   Cl     1     0.00000
           Cl     1    F     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF
 chlorine_monofluoride, AM1 single point
 at the fixed geometry of molecules.txt
 Cl     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.1051
  F     0.00000000 +1   0.00000000 +1   1.62800000 +1                        -0.1051



                 Parameters used

      Parameter Type  Element    Parameter
            USS           F      -136.105579
            UPP           F      -104.889885
            BETAS         F       -69.590277
            BETAP         F       -27.922360
            ZS            F         3.770082
            ZP            F         2.494670
            ALP           F         5.517800
            GSS           F        16.920000
            GSP           F        17.250000
            GPP           F        16.710000
            GP2           F        14.910000
            HSP           F         4.830000
            FN11          F         0.242079
            FN21          F         4.800000
            FN31          F         0.930000
            FN12          F         0.003607
            FN22          F         4.600000
            FN32          F         1.660000
            ALPB_F        F         0.000000
            XFAC_F        F         0.000000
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
            ALPB_F        CL        0.000000
            XFAC_F        CL        0.000000
            ALPB_CL       CL        0.000000
            XFAC_CL       CL        0.000000
