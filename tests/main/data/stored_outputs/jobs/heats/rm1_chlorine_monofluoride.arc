

                     SUMMARY OF RM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: Cl F  =     2 atoms

RM1 1SCF
 chlorine_monofluoride, RM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -12.40055 KCAL/MOL =     -51.88390 KJ/MOL
          TOTAL ENERGY            =       -869.67981 EV
          ELECTRONIC ENERGY       =      -1255.25559 EV
          CORE-CORE REPULSION     =        385.57578 EV
          DIPOLE                  =          0.98670 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         12.114414 EV
          HOMO LUMO ENERGIES (EV) =        -12.114 -0.779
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
RM1 1SCF
 chlorine_monofluoride, RM1 single point
 at the fixed geometry of molecules.txt
 Cl     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.0976
  F     0.00000000 +1   0.00000000 +1   1.62800000 +1                        -0.0976



                 Parameters used

      Parameter Type  Element    Parameter
            USS           F      -134.183696
            UPP           F      -107.846609
            BETAS         F       -70.000005
            BETAP         F       -32.679827
            ZS            F         4.403379
            ZP            F         2.648416
            ALP           F         6.000001
            GSS           F        16.720913
            GSP           F        16.761426
            GPP           F        15.225810
            GP2           F        14.865787
            HSP           F         1.997662
            FN11          F         0.403020
            FN21          F         7.204420
            FN31          F         0.816530
            FN12          F         0.070858
            FN22          F         9.000016
            FN32          F         1.438024
            ALPB_F        F         0.000000
            XFAC_F        F         0.000000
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
            ALPB_F        CL        0.000000
            XFAC_F        CL        0.000000
            ALPB_CL       CL        0.000000
            XFAC_CL       CL        0.000000
