

                     SUMMARY OF RM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: I2  =     2 atoms

RM1 1SCF
 iodine, RM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         19.52066 KCAL/MOL =      81.67446 KJ/MOL
          TOTAL ENERGY            =       -498.35320 EV
          ELECTRONIC ENERGY       =       -754.69274 EV
          CORE-CORE REPULSION     =        256.33954 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         10.078816 EV
          HOMO LUMO ENERGIES (EV) =        -10.079 -3.198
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
RM1 1SCF
 iodine, RM1 single point
 at the fixed geometry of molecules.txt
  I     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0000
  I     0.00000000 +1   0.00000000 +1   2.66600000 +1                         0.0000



                 Parameters used

      Parameter Type  Element    Parameter
            USS           I       -74.899978
            UPP           I       -51.410238
            BETAS         I        -4.193162
            BETAP         I        -4.400384
            ZS            I         2.530038
            ZP            I         2.317387
            ALP           I         2.141571
            GSS           I        19.999741
            GSP           I         7.689577
            GPP           I         7.304883
            GP2           I         6.854246
            HSP           I         1.416029
            FN11          I        -0.081477
            FN21          I         1.560651
            FN31          I         2.000021
            FN12          I         0.059150
            FN22          I         5.761113
            FN32          I         2.204888
            ALPB_I        I         0.000000
            XFAC_I        I         0.000000
