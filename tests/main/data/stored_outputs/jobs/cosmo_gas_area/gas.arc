

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H4 O  =     6 atoms

PM6 1SCF
 methanol without solvent: the area and volume of its cavity in water
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -46.93013 KCAL/MOL =    -196.35568 KJ/MOL
          TOTAL ENERGY            =       -468.38237 EV
          ELECTRONIC ENERGY       =      -1030.93645 EV
          CORE-CORE REPULSION     =        562.55408 EV
          DIPOLE                  =          2.18493 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         10.521894 EV
          HOMO LUMO ENERGIES (EV) =        -10.522  2.674
          MOLECULAR WEIGHT        =         32.042
          COSMO AREA              =         66.82 SQUARE ANGSTROMS
          COSMO VOLUME            =         47.93 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     5    H     3     2.68104
            H     4    O     2     1.88314
            H     3    H     6     1.65766
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF
 methanol without solvent: the area and volume of its cavity in water
 x
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.1762
  O     1.43000000 +1   0.00000000 +1   0.00000000 +1                        -0.5233
  H     1.72700000 +1   0.91000000 +1   0.00000000 +1                         0.3016
  H    -0.36300000 +1   1.02800000 +1   0.00000000 +1                         0.1166
  H    -0.36300000 +1  -0.51400000 +1   0.89000000 +1                         0.1407
  H    -0.36300000 +1  -0.51400000 +1  -0.89000000 +1                         0.1407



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
            USS           O       -91.678761
            UPP           O       -70.460949
            BETAS         O       -65.635137
            BETAP         O       -21.622604
            ZS            O         5.421751
            ZP            O         2.270960
            GSS           O        11.304042
            GSP           O        15.807424
            GPP           O        13.618205
            GP2           O        10.332765
            HSP           O         5.010801
            FN11          O        -0.017771
            FN21          O         3.058310
            FN31          O         1.896435
            ALPB_H        O         1.260942
            XFAC_H        O         0.192295
            ALPB_C        O         2.889607
            XFAC_C        O         0.990211
            ALPB_O        O         2.623998
            XFAC_O        O         0.535112


                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: Ar  =     1 atoms

PM6 1SCF
 a single argon atom: a sphere of 2.20 Angstrom
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -0.00000 KCAL/MOL =      -0.00000 KJ/MOL
          TOTAL ENERGY            =       -239.38875 EV
          ELECTRONIC ENERGY       =       -239.38875 EV
          CORE-CORE REPULSION     =          0.00000 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       R3
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =        -21.347904 EV
          HOMO LUMO ENERGIES (EV) =         21.348
          MOLECULAR WEIGHT        =         39.948
          COSMO AREA              =         60.82 SQUARE ANGSTROMS
          COSMO VOLUME            =         44.60 CUBIC ANGSTROMS
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF
 a single argon atom: a sphere of 2.20 Angstrom
 x
 Ar     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.0000



                 Parameters used

      Parameter Type  Element    Parameter
            USS           AR       -7.797931
            UPP           AR      -83.211487
            BETAS         AR       -8.839842
            BETAP         AR      -28.427303
            ZS            AR        6.000272
            ZP            AR        5.949170
            GSS           AR       17.858776
            GSP           AR        4.168451
            GPP           AR       11.852500
            GP2           AR       15.669543
            HSP           AR        4.574549
            ALPB_AR       AR        2.306432
            XFAC_AR       AR        0.972699
