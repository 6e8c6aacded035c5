

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: I2  =     2 atoms

MNDO 1SCF
 iodine, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         25.19341 KCAL/MOL =     105.40922 KJ/MOL
          TOTAL ENERGY            =       -682.31741 EV
          ELECTRONIC ENERGY       =       -932.78840 EV
          CORE-CORE REPULSION     =        250.47099 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         10.945037 EV
          HOMO LUMO ENERGIES (EV) =        -10.945 -2.628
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
MNDO 1SCF
 iodine, MNDO single point
 at the fixed geometry of molecules.txt
  I     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0000
  I     0.00000000 +1   0.00000000 +1   2.66600000 +1                         0.0000



                 Parameters used

      Parameter Type  Element    Parameter
            USS           I      -100.003054
            UPP           I       -74.611469
            BETAS         I        -7.414451
            BETAP         I        -6.196781
            ZS            I         2.272961
            ZP            I         2.169498
            ALP           I         2.207320
            GSS           I        15.040449
            GSP           I        13.056558
            GPP           I        11.147784
            GP2           I         9.914091
            HSP           I         2.456382
            ALPB_I        I         0.000000
            XFAC_I        I         0.000000
