

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: I2  =     2 atoms

AM1 1SCF
 iodine, AM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         22.39742 KCAL/MOL =      93.71082 KJ/MOL
          TOTAL ENERGY            =       -694.97037 EV
          ELECTRONIC ENERGY       =       -945.50318 EV
          CORE-CORE REPULSION     =        250.53281 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         10.741104 EV
          HOMO LUMO ENERGIES (EV) =        -10.741 -2.364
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
AM1 1SCF
 iodine, AM1 single point
 at the fixed geometry of molecules.txt
  I     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0000
  I     0.00000000 +1   0.00000000 +1   2.66600000 +1                         0.0000



                 Parameters used

      Parameter Type  Element    Parameter
            USS           I      -103.589663
            UPP           I       -74.429997
            BETAS         I        -8.443327
            BETAP         I        -6.323405
            ZS            I         2.102858
            ZP            I         2.161153
            ALP           I         2.299424
            GSS           I        15.040449
            GSP           I        13.056558
            GPP           I        11.147784
            GP2           I         9.914091
            HSP           I         2.456382
            FN11          I         0.004361
            FN21          I         2.300000
            FN31          I         1.800000
            FN12          I         0.015706
            FN22          I         3.000000
            FN32          I         2.240000
            ALPB_I        I         0.000000
            XFAC_I        I         0.000000
