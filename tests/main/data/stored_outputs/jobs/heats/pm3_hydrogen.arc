

                     SUMMARY OF PM3 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2  =     2 atoms

PM3 1SCF
 hydrogen, PM3 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -12.71103 KCAL/MOL =     -53.18294 KJ/MOL
          TOTAL ENERGY            =        -31.21656 EV
          ELECTRONIC ENERGY       =        -45.03237 EV
          CORE-CORE REPULSION     =         13.81581 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          NO. OF FILLED LEVELS    =          1
          IONIZATION POTENTIAL    =         15.873377 EV
          HOMO LUMO ENERGIES (EV) =        -15.873  4.521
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
PM3 1SCF
 hydrogen, PM3 single point
 at the fixed geometry of molecules.txt
  H     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0000
  H     0.00000000 +1   0.00000000 +1   0.74000000 +1                         0.0000



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -13.073321
            BETAS         H        -5.626512
            ZS            H         0.967807
            ALP           H         3.356386
            GSS           H        14.794208
            FN11          H         1.128750
            FN21          H         5.096282
            FN31          H         1.537465
            FN12          H        -1.060329
            FN22          H         6.003788
            FN32          H         1.570189
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
