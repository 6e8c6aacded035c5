

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C2 H4  =     6 atoms

PM6 1SCF GRAD AIDER SYMMETRY
 Ethylene twisted, the dihedral of atom 4 shared by atoms 5 and 6



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =       1118.94402 KCAL/MOL =    4681.66180 KJ/MOL
          TOTAL ENERGY            =       -250.72738 EV
          ELECTRONIC ENERGY       =       -754.16268 EV
          CORE-CORE REPULSION     =        503.43530 EV
          GRADIENT NORM           =         18.02776
          DIPOLE                  =          3.83309 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          6
          IONIZATION POTENTIAL    =          9.039823 EV
          HOMO LUMO ENERGIES (EV) =         -9.040  1.291
          MOLECULAR WEIGHT        =         28.054
          COSMO AREA              =         70.73 SQUARE ANGSTROMS
          COSMO VOLUME            =         52.70 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     5    H     3     3.08716
            H     4    C     1     1.88207
            H     3    H     6     0.32347
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF GRAD AIDER SYMMETRY
 Ethylene twisted, the dihedral of atom 4 shared by atoms 5 and 6

  C     0.00000000 +0    0.0000000 +0    0.0000000 +0                        -0.4015
  C     1.34000000 +1    0.0000000 +0    0.0000000 +0     1     0     0      -0.3441
  H     1.09000000 +0  121.0000000 +0    0.0000000 +0     2     1     0       0.1811
  H     1.09000000 +0  121.0000000 +0  170.0000000 +1     2     1     3       0.1104
  H     1.09000000 +0  121.0000000 +0  170.0000000 +0     1     2     3       0.2313
  H     1.09000000 +0  121.0000000 +0 -170.0000000 +0     1     2     3       0.2228

   4  3    5
   4 14    6



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.246958
            BETAS         H        -8.352984
            ZS            H         1.268641
            GSS           H        14.448686
            FN11          H         0.024184
            FN21          H         3.055953
            FN31          H         1.786011
            ALPB_H        H         3.540942
            XFAC_H        H         2.243587
            USS           C       -51.089653
            UPP           C       -39.937920
            BETAS         C       -15.385236
            BETAP         C        -7.471929
            ZS            C         2.047558
            ZP            C         1.702841
            GSS           C        13.335519
            GSP           C        11.528134
            GPP           C        10.778326
            GP2           C         9.486212
            HSP           C         0.717322
            FN11          C         0.046302
            FN21          C         2.100206
            FN31          C         1.333959
            ALPB_H        C         1.027806
            XFAC_H        C         0.216506
            ALPB_C        C         2.613713
            XFAC_C        C         0.813510
