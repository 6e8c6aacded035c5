

                     SUMMARY OF RM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2  =     2 atoms

RM1 1SCF
 hydrogen, RM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -1.34545 KCAL/MOL =      -5.62938 KJ/MOL
          TOTAL ENERGY            =        -28.49842 EV
          ELECTRONIC ENERGY       =        -42.27966 EV
          CORE-CORE REPULSION     =         13.78124 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          NO. OF FILLED LEVELS    =          1
          IONIZATION POTENTIAL    =         14.805176 EV
          HOMO LUMO ENERGIES (EV) =        -14.805  4.867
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
RM1 1SCF
 hydrogen, RM1 single point
 at the fixed geometry of molecules.txt
  H     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0000
  H     0.00000000 +1   0.00000000 +1   0.74000000 +1                         0.0000



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.960677
            BETAS         H        -5.765445
            ZS            H         1.082674
            ALP           H         3.068360
            GSS           H        13.983213
            FN11          H         0.102889
            FN21          H         5.901723
            FN31          H         1.175012
            FN12          H         0.064575
            FN22          H         6.417857
            FN32          H         1.938445
            FN13          H        -0.035674
            FN23          H         2.804731
            FN33          H         1.636552
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
