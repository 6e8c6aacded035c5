

                     SUMMARY OF PM3 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: P F3  =     4 atoms

PM3 1SCF
 phosphorus_trifluoride, PM3 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =       -251.77335 KCAL/MOL =   -1053.41971 KJ/MOL
          TOTAL ENERGY            =      -1447.16309 EV
          ELECTRONIC ENERGY       =      -2914.85373 EV
          CORE-CORE REPULSION     =       1467.69064 EV
          DIPOLE                  =          1.96510 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =         13
          IONIZATION POTENTIAL    =         10.571569 EV
          HOMO LUMO ENERGIES (EV) =        -10.572  1.157
          MOLECULAR WEIGHT        =         87.968
          COSMO AREA              =         86.00 SQUARE ANGSTROMS
          COSMO VOLUME            =         68.68 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            F     4    F     3     2.37812
            F     2    F     3     2.03002
            F     3    P     1     0.76044
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM3 1SCF
 phosphorus_trifluoride, PM3 single point
 at the fixed geometry of molecules.txt
  P     0.00000000 +1   0.00000000 +1   0.00000000 +1                         1.0188
  F     0.00000000 +1   0.00000000 +1   1.56100000 +1                        -0.3397
  F    -1.54655700 +1   0.00000000 +1  -0.21185200 +1                        -0.3395
  F     0.28183800 +1   1.52066000 +1  -0.21185200 +1                        -0.3395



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
            USS           P       -40.413096
            UPP           P       -29.593052
            BETAS         P       -12.615879
            BETAP         P        -4.160040
            ZS            P         2.017563
            ZP            P         1.504732
            ALP           P         1.940534
            GSS           P         7.801615
            GSP           P         5.186949
            GPP           P         6.618478
            GP2           P         6.062002
            HSP           P         1.542809
            FN11          P        -0.611421
            FN21          P         1.997272
            FN31          P         0.794624
            FN12          P        -0.093935
            FN22          P         1.998360
            FN32          P         1.910677
            ALPB_F        P         0.000000
            XFAC_F        P         0.000000
            ALPB_P        P         0.000000
            XFAC_P        P         0.000000
