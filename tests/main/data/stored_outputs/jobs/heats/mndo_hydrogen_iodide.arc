

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H I  =     2 atoms

MNDO 1SCF
 hydrogen_iodide, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         16.20616 KCAL/MOL =      67.80659 KJ/MOL
          TOTAL ENERGY            =       -355.16782 EV
          ELECTRONIC ENERGY       =       -410.18104 EV
          CORE-CORE REPULSION     =         55.01322 EV
          DIPOLE                  =          1.04376 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         11.180316 EV
          HOMO LUMO ENERGIES (EV) =        -11.180  0.196
          MOLECULAR WEIGHT        =        127.908
          COSMO AREA              =         69.25 SQUARE ANGSTROMS
          COSMO VOLUME            =         53.85 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     2    I     1     1.60900
            H     2    I     1     0.00000
            I     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDO 1SCF
 hydrogen_iodide, MNDO single point
 at the fixed geometry of molecules.txt
  I     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.0420
  H     0.00000000 +1   0.00000000 +1   1.60900000 +1                        -0.0420



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.906276
            BETAS         H        -6.989064
            ZS            H         1.331967
            ALP           H         2.544134
            GSS           H        12.848000
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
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
            ALPB_H        I         0.000000
            XFAC_H        I         0.000000
            ALPB_I        I         0.000000
            XFAC_I        I         0.000000
