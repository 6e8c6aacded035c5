

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H3 Br  =     5 atoms

MNDO 1SCF
 bromomethane, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -9.36407 KCAL/MOL =     -39.17926 KJ/MOL
          TOTAL ENERGY            =       -518.65487 EV
          ELECTRONIC ENERGY       =       -960.07192 EV
          CORE-CORE REPULSION     =        441.41705 EV
          DIPOLE                  =          1.81944 DEBYE    POINT GROUP:       C3v
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         11.533791 EV
          HOMO LUMO ENERGIES (EV) =        -11.534  0.455
          MOLECULAR WEIGHT        =         94.939
          COSMO AREA              =         82.68 SQUARE ANGSTROMS
          COSMO VOLUME            =         65.98 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     4   Br     2     2.49205
            H     5    H     3     1.79856
           Br     2    H     3     1.41594
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDO 1SCF
 bromomethane, MNDO single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.1002
 Br     0.00000000 +1   0.00000000 +1   1.93400000 +1                        -0.1690
  H    -1.03840100 +1   0.00000000 +1  -0.33139600 +1                         0.0230
  H     0.51920100 +1   0.89928200 +1  -0.33139600 +1                         0.0230
  H     0.51920100 +1  -0.89928200 +1  -0.33139600 +1                         0.0230



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.906276
            BETAS         H        -6.989064
            ZS            H         1.331967
            ALP           H         2.544134
            GSS           H        12.848000
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
            USS           C       -52.279745
            UPP           C       -39.205558
            BETAS         C       -18.985044
            BETAP         C        -7.934122
            ZS            C         1.787537
            ZP            C         1.787537
            ALP           C         2.546380
            GSS           C        12.230000
            GSP           C        11.470000
            GPP           C        11.080000
            GP2           C         9.840000
            HSP           C         2.430000
            ALPB_H        C         0.000000
            XFAC_H        C         0.000000
            ALPB_C        C         0.000000
            XFAC_C        C         0.000000
            USS           BR      -99.986441
            UPP           BR      -75.671307
            BETAS         BR       -8.917107
            BETAP         BR       -9.943740
            ZS            BR        3.854302
            ZP            BR        2.199209
            ALP           BR        2.445705
            GSS           BR       15.036440
            GSP           BR       13.034682
            GPP           BR       11.276325
            GP2           BR        9.854425
            HSP           BR        2.455868
            ALPB_H        BR        0.000000
            XFAC_H        BR        0.000000
            ALPB_C        BR        0.000000
            XFAC_C        BR        0.000000
            ALPB_BR       BR        0.000000
            XFAC_BR       BR        0.000000
