

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C4 H8  =    12 atoms

PM6 GNORM=0.5
 Polyethylene, two C2H4 units, cell held fixed
 every atom coordinate a variable


    GEOMETRY OPTIMISED USING EIGENVECTOR FOLLOWING (EF).
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -14.81897 KCAL/MOL =     -62.00255 KJ/MOL
          TOTAL ENERGY            =       -599.14145 EV
          ELECTRONIC ENERGY       =      -7361.26378 EV
          CORE-CORE REPULSION     =       6762.12233 EV
          GRADIENT NORM           =          0.42642
          NO. OF FILLED LEVELS    =         12
          IONIZATION POTENTIAL    =         10.739424 EV
          HOMO LUMO ENERGIES (EV) =        -10.739  3.885
          MOLECULAR WEIGHT        =         56.107

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H    12    H     5     4.75526
            H    11    H     6     3.27753
            H     8    H     9     2.55618
          SCF CALCULATIONS        =         15
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 GNORM=0.5
 Polyethylene, two C2H4 units, cell held fixed
 every atom coordinate a variable
  C     0.00164260 +1   0.00861807 +1   0.00065679 +1                        -0.2681
  C     1.27699863 +1   0.87439641 +1   0.02269041 +1                        -0.2679
  C     2.55156689 +1   0.00665497 +1   0.00719802 +1                        -0.2674
  C     3.82616157 +1   0.87448513 +1   0.00467622 +1                        -0.2679
  H    -0.00443526 +1  -0.67196357 +1   0.87282289 +1                         0.1341
  H     0.00748346 +1  -0.64275453 +1  -0.89393178 +1                         0.1339
  H     1.27580456 +1   1.52287518 +1   0.91912217 +1                         0.1339
  H     1.27991845 +1   1.55819749 +1  -0.84718690 +1                         0.1339
  H     2.55779714 +1  -0.66706643 +1   0.88463835 +1                         0.1338
  H     2.54556629 +1  -0.65261941 +1  -0.88129870 +1                         0.1338
  H     3.82722620 +1   1.54123815 +1   0.88758872 +1                         0.1341
  H     3.82317129 +1   1.53975118 +1  -0.87939622 +1                         0.1338
 Tv     5.10000000 +0   0.00000000 +0   0.00000000 +0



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
