

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H Br  =     2 atoms

MNDO 1SCF
 hydrogen_bromide, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =          3.85790 KCAL/MOL =      16.14146 KJ/MOL
          TOTAL ENERGY            =       -361.83914 EV
          ELECTRONIC ENERGY       =       -422.66201 EV
          CORE-CORE REPULSION     =         60.82287 EV
          DIPOLE                  =          1.01765 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         12.129149 EV
          HOMO LUMO ENERGIES (EV) =        -12.129  0.544
          MOLECULAR WEIGHT        =         80.912
          COSMO AREA              =         60.18 SQUARE ANGSTROMS
          COSMO VOLUME            =         43.66 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     2   Br     1     1.41400
            H     2   Br     1     0.00000
           Br     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDO 1SCF
 hydrogen_bromide, MNDO single point
 at the fixed geometry of molecules.txt
 Br     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.1006
  H     0.00000000 +1   0.00000000 +1   1.41400000 +1                         0.1006



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.906276
            BETAS         H        -6.989064
            ZS            H         1.331967
            ALP           H         2.544134
            GSS           H        12.848000
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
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
            ALPB_BR       BR        0.000000
            XFAC_BR       BR        0.000000
