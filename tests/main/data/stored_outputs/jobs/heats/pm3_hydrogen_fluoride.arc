

                     SUMMARY OF PM3 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H F  =     2 atoms

PM3 1SCF
 hydrogen_fluoride, PM3 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -62.40497 KCAL/MOL =    -261.10240 KJ/MOL
          TOTAL ENERGY            =       -456.37513 EV
          ELECTRONIC ENERGY       =       -530.90635 EV
          CORE-CORE REPULSION     =         74.53121 EV
          DIPOLE                  =          1.37198 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         16.201145 EV
          HOMO LUMO ENERGIES (EV) =        -16.201  3.802
          MOLECULAR WEIGHT        =         20.006
          COSMO AREA              =         39.47 SQUARE ANGSTROMS
          COSMO VOLUME            =         23.02 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     2    F     1     0.91700
            H     2    F     1     0.00000
            F     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM3 1SCF
 hydrogen_fluoride, PM3 single point
 at the fixed geometry of molecules.txt
  F     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.1611
  H     0.00000000 +1   0.00000000 +1   0.91700000 +1                         0.1611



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
            ALPB_F        F         0.000000
            XFAC_F        F         0.000000
