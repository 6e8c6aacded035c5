

                     SUMMARY OF PM3 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: Cl F  =     2 atoms

PM3 1SCF
 chlorine_monofluoride, PM3 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -21.03315 KCAL/MOL =     -88.00269 KJ/MOL
          TOTAL ENERGY            =       -755.70048 EV
          ELECTRONIC ENERGY       =      -1117.24689 EV
          CORE-CORE REPULSION     =        361.54641 EV
          DIPOLE                  =          1.50934 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         11.190766 EV
          HOMO LUMO ENERGIES (EV) =        -11.191  0.184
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
PM3 1SCF
 chlorine_monofluoride, PM3 single point
 at the fixed geometry of molecules.txt
 Cl     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.1997
  F     0.00000000 +1   0.00000000 +1   1.62800000 +1                        -0.1997



                 Parameters used

      Parameter Type  Element    Parameter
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
            ALPB_F        F         0.000000
            XFAC_F        F         0.000000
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
            ALPB_F        CL        0.000000
            XFAC_F        CL        0.000000
            ALPB_CL       CL        0.000000
            XFAC_CL       CL        0.000000
