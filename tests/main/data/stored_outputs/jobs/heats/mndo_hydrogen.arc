

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2  =     2 atoms

MNDO 1SCF
 hydrogen, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =          2.82598 KCAL/MOL =      11.82390 KJ/MOL
          TOTAL ENERGY            =        -28.20872 EV
          ELECTRONIC ENERGY       =        -42.19388 EV
          CORE-CORE REPULSION     =         13.98516 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          NO. OF FILLED LEVELS    =          1
          IONIZATION POTENTIAL    =         15.204497 EV
          HOMO LUMO ENERGIES (EV) =        -15.204  4.240
          MOLECULAR WEIGHT        =          2.016
          COSMO AREA              =         27.21 SQUARE ANGSTROMS
          COSMO VOLUME            =         13.02 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     2    H     1     0.74000
            H     2    H     1     0.00000
            H     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDO 1SCF
 hydrogen, MNDO single point
 at the fixed geometry of molecules.txt
  H     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0000
  H     0.00000000 +1   0.00000000 +1   0.74000000 +1                         0.0000



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.906276
            BETAS         H        -6.989064
            ZS            H         1.331967
            ALP           H         2.544134
            GSS           H        12.848000
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
