

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H F  =     2 atoms

MNDO 1SCF
 hydrogen_fluoride, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -58.31248 KCAL/MOL =    -243.97944 KJ/MOL
          TOTAL ENERGY            =       -494.19723 EV
          ELECTRONIC ENERGY       =       -579.57545 EV
          CORE-CORE REPULSION     =         85.37822 EV
          DIPOLE                  =          1.95003 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         14.896972 EV
          HOMO LUMO ENERGIES (EV) =        -14.897  5.848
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
MNDO 1SCF
 hydrogen_fluoride, MNDO single point
 at the fixed geometry of molecules.txt
  F     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.2837
  H     0.00000000 +1   0.00000000 +1   0.91700000 +1                         0.2837



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.906276
            BETAS         H        -6.989064
            ZS            H         1.331967
            ALP           H         2.544134
            GSS           H        12.848000
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
            USS           F      -131.071548
            UPP           F      -105.782137
            BETAS         F       -48.290466
            BETAP         F       -36.508540
            ZS            F         2.848487
            ZP            F         2.848487
            ALP           F         3.419661
            GSS           F        16.920000
            GSP           F        17.250000
            GPP           F        16.710000
            GP2           F        14.910000
            HSP           F         4.830000
            ALPB_H        F         0.000000
            XFAC_H        F         0.000000
            ALPB_F        F         0.000000
            XFAC_F        F         0.000000
