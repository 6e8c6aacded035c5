

                     SUMMARY OF PM3 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: I2  =     2 atoms

PM3 1SCF
 iodine, PM3 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         20.74356 KCAL/MOL =      86.79107 KJ/MOL
          TOTAL ENERGY            =       -577.94569 EV
          ELECTRONIC ENERGY       =       -825.03675 EV
          CORE-CORE REPULSION     =        247.09106 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =          9.526158 EV
          HOMO LUMO ENERGIES (EV) =         -9.526 -3.801
          MOLECULAR WEIGHT        =        253.800
          COSMO AREA              =        105.24 SQUARE ANGSTROMS
          COSMO VOLUME            =         93.39 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            I     2    I     1     2.66600
            I     2    I     1     0.00000
            I     1    I     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM3 1SCF
 iodine, PM3 single point
 at the fixed geometry of molecules.txt
  I     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0000
  I     0.00000000 +1   0.00000000 +1   2.66600000 +1                         0.0000



                 Parameters used

      Parameter Type  Element    Parameter
            USS           I       -96.454037
            UPP           I       -61.091582
            BETAS         I       -14.494234
            BETAP         I        -5.894703
            ZS            I         7.001013
            ZP            I         2.454354
            ALP           I         1.990185
            GSS           I        13.631943
            GSP           I        14.990406
            GPP           I         7.288330
            GP2           I         5.966407
            HSP           I         2.630035
            FN11          I        -0.131481
            FN21          I         5.206417
            FN31          I         1.748824
            FN12          I        -0.036897
            FN22          I         6.010117
            FN32          I         2.710373
            ALPB_I        I         0.000000
            XFAC_I        I         0.000000
