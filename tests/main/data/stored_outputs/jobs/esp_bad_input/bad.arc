

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 Se  =     3 atoms

PM6 1SCF ESP
 selenium



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -0.00994 KCAL/MOL =      -0.04159 KJ/MOL
          TOTAL ENERGY            =       -168.64210 EV
          ELECTRONIC ENERGY       =       -256.10954 EV
          CORE-CORE REPULSION     =         87.46744 EV
          DIPOLE                  =          1.25563 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =          8.757387 EV
          HOMO LUMO ENERGIES (EV) =         -8.757  1.119
          MOLECULAR WEIGHT        =         80.976
          COSMO AREA              =         64.66 SQUARE ANGSTROMS
          COSMO VOLUME            =         48.30 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     2.24891
           Se     1    H     3     0.90888
           Se     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF ESP
 selenium

 Se     0.00000000 +0   0.00000000 +0   0.00000000 +0                        -0.1329
  H     1.46000000 +0   0.00000000 +0   0.00000000 +0                         0.0704
  H    -0.30000000 +0   1.40000000 +0   0.00000000 +0                         0.0625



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
            USS           SE      -32.671088
            UPP           SE      -32.522220
            BETAS         SE        2.636001
            BETAP         SE       -9.557700
            ZS            SE        2.512366
            ZP            SE        2.007576
            GSS           SE        5.522356
            GSP           SE        2.907562
            GPP           SE        8.042391
            GP2           SE        6.735106
            HSP           SE        3.095789
            ALPB_H        SE        2.035068
            XFAC_H        SE        0.847998
            ALPB_SE       SE        1.795894
            XFAC_SE       SE        0.821823


                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 O  =     3 atoms

PM6 1SCF ESP DEN=0.01
 water



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -54.20424 KCAL/MOL =    -226.79052 KJ/MOL
          TOTAL ENERGY            =       -319.07310 EV
          ELECTRONIC ENERGY       =       -457.71423 EV
          CORE-CORE REPULSION     =        138.64113 EV
          DIPOLE                  =          2.11585 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         11.834318 EV
          HOMO LUMO ENERGIES (EV) =        -11.834  4.048
          MOLECULAR WEIGHT        =         18.015
          COSMO AREA              =         42.49 SQUARE ANGSTROMS
          COSMO VOLUME            =         25.21 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.51382
            O     1    H     2     0.58590
            O     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF ESP DEN=0.01
 water

  O     0.00000000 +0   0.00000000 +0   0.00000000 +0                        -0.6094
  H     0.95720000 +0   0.00000000 +0   0.00000000 +0                         0.3047
  H    -0.23990000 +0   0.92660000 +0   0.00000000 +0                         0.3047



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
            ALPB_O        O         2.623998
            XFAC_O        O         0.535112


                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H Na  =     2 atoms

PM6 1SCF ESP WILLIAMS
 NaH



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         55.51807 KCAL/MOL =     232.28760 KJ/MOL
          TOTAL ENERGY            =        -16.75694 EV
          ELECTRONIC ENERGY       =        -22.16361 EV
          CORE-CORE REPULSION     =          5.40667 EV
          DIPOLE                  =          5.89730 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          1
          IONIZATION POTENTIAL    =          6.461718 EV
          HOMO LUMO ENERGIES (EV) =         -6.462  1.092
          MOLECULAR WEIGHT        =         23.998
          COSMO AREA              =         90.08 SQUARE ANGSTROMS
          COSMO VOLUME            =         80.06 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     2   Na     1     1.90000
            H     2   Na     1     0.00000
           Na     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF ESP WILLIAMS
 NaH

 Na     0.00000000 +0   0.00000000 +0   0.00000000 +0                         0.2074
  H     1.90000000 +0   0.00000000 +0   0.00000000 +0                        -0.2074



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
            USS           NA       -4.537153
            UPP           NA       -2.433015
            BETAS         NA        0.244853
            BETAP         NA        0.491998
            ZS            NA        0.686327
            ZP            NA        0.950068
            GSS           NA        4.059972
            GSP           NA        7.061183
            GPP           NA        9.283540
            GP2           NA       17.034978
            HSP           NA        0.640715
            FN11          NA       -1.026036
            FN21          NA        2.014506
            FN31          NA        1.271202
            ALPB_H        NA        0.500326
            XFAC_H        NA        0.207831
            ALPB_NA       NA        0.446435
            XFAC_NA       NA        0.287137


                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 O  =     3 atoms

PM6 1SCF ESP ESPRST
 water



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -54.20424 KCAL/MOL =    -226.79052 KJ/MOL
          TOTAL ENERGY            =       -319.07310 EV
          ELECTRONIC ENERGY       =       -457.71423 EV
          CORE-CORE REPULSION     =        138.64113 EV
          DIPOLE                  =          2.11585 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         11.834318 EV
          HOMO LUMO ENERGIES (EV) =        -11.834  4.048
          MOLECULAR WEIGHT        =         18.015
          COSMO AREA              =         42.49 SQUARE ANGSTROMS
          COSMO VOLUME            =         25.21 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.51382
            O     1    H     2     0.58590
            O     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF ESP ESPRST
 water

  O     0.00000000 +0   0.00000000 +0   0.00000000 +0                        -0.6094
  H     0.95720000 +0   0.00000000 +0   0.00000000 +0                         0.3047
  H    -0.23990000 +0   0.92660000 +0   0.00000000 +0                         0.3047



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
            ALPB_O        O         2.623998
            XFAC_O        O         0.535112


                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 O  =     3 atoms

PM6 1SCF ESP DIPOLE
 water, planar: its z dipole constraint is empty



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -54.20424 KCAL/MOL =    -226.79052 KJ/MOL
          TOTAL ENERGY            =       -319.07310 EV
          ELECTRONIC ENERGY       =       -457.71423 EV
          CORE-CORE REPULSION     =        138.64113 EV
          DIPOLE                  =          2.11585 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         11.834318 EV
          HOMO LUMO ENERGIES (EV) =        -11.834  4.048
          MOLECULAR WEIGHT        =         18.015
          COSMO AREA              =         42.49 SQUARE ANGSTROMS
          COSMO VOLUME            =         25.21 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.51382
            O     1    H     2     0.58590
            O     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF ESP DIPOLE
 water, planar: its z dipole constraint is empty

  O     0.00000000 +0   0.00000000 +0   0.00000000 +0                        -0.6094
  H     0.95720000 +0   0.00000000 +0   0.00000000 +0                         0.3047
  H    -0.23990000 +0   0.92660000 +0   0.00000000 +0                         0.3047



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
            ALPB_O        O         2.623998
            XFAC_O        O         0.535112
