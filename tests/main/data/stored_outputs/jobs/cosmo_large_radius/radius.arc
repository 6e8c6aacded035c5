

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 O  =     3 atoms

PM6 1SCF EPS=78.4 RSOLV=100
 water, a solvent radius of 100 Angstrom



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -61.88851 KCAL/MOL =    -258.94153 KJ/MOL
          TOTAL ENERGY            =       -319.40632 EV
          ELECTRONIC ENERGY       =       -201.01161 EV
          CORE-CORE REPULSION     =       -118.39470 EV
          DIELECTRIC ENERGY       =         -0.36404 EV
          DIPOLE                  =          2.31189 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         12.158922 EV
          HOMO LUMO ENERGIES (EV) =        -12.159  4.491
          MOLECULAR WEIGHT        =         18.015
          COSMO AREA              =         42.48 SQUARE ANGSTROMS
          COSMO VOLUME            =         25.34 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.51208
            O     1    H     3     0.57801
            O     1    H     2     0.00000
          SCF CALCULATIONS        =          2
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF EPS=78.4 RSOLV=100
 water, a solvent radius of 100 Angstrom

  O     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.6924
  H     0.95000000 +1   0.00000000 +1   0.00000000 +1                         0.3460
  H    -0.25000000 +1   0.92000000 +1   0.00000000 +1                         0.3464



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

PM6 1SCF EPS=78.4 RSOLV=1000
 water, a solvent radius of 1000 Angstrom



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -61.90208 KCAL/MOL =    -258.99831 KJ/MOL
          TOTAL ENERGY            =       -319.40691 EV
          ELECTRONIC ENERGY       =       -200.94382 EV
          CORE-CORE REPULSION     =       -118.46309 EV
          DIELECTRIC ENERGY       =         -0.36473 EV
          DIPOLE                  =          2.31222 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         12.159535 EV
          HOMO LUMO ENERGIES (EV) =        -12.160  4.492
          MOLECULAR WEIGHT        =         18.015
          COSMO AREA              =         42.43 SQUARE ANGSTROMS
          COSMO VOLUME            =         25.31 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.51208
            O     1    H     3     0.57801
            O     1    H     2     0.00000
          SCF CALCULATIONS        =          2
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF EPS=78.4 RSOLV=1000
 water, a solvent radius of 1000 Angstrom

  O     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.6925
  H     0.95000000 +1   0.00000000 +1   0.00000000 +1                         0.3460
  H    -0.25000000 +1   0.92000000 +1   0.00000000 +1                         0.3465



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

           Empirical Formula: C H4 O  =     6 atoms

PM6 1SCF EPS=78.4 RSOLV=10
 methanol, a solvent radius of 10 Angstrom



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -53.43572 KCAL/MOL =    -223.57505 KJ/MOL
          TOTAL ENERGY            =       -468.66448 EV
          ELECTRONIC ENERGY       =       -400.88106 EV
          CORE-CORE REPULSION     =        -67.78342 EV
          DIELECTRIC ENERGY       =         -0.31382 EV
          DIPOLE                  =          2.51309 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         10.937381 EV
          HOMO LUMO ENERGIES (EV) =        -10.937  2.536
          MOLECULAR WEIGHT        =         32.042
          COSMO AREA              =         66.57 SQUARE ANGSTROMS
          COSMO VOLUME            =         48.70 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     5    H     3     2.68740
            H     4    O     2     1.87353
            H     3    H     6     1.67286
          SCF CALCULATIONS        =          2
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF EPS=78.4 RSOLV=10
 methanol, a solvent radius of 10 Angstrom

  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.1827
  O     1.43000000 +1   0.00000000 +1   0.00000000 +1                        -0.6044
  H     1.75000000 +1   0.90000000 +1   0.00000000 +1                         0.3433
  H    -0.36000000 +1   1.03000000 +1   0.00000000 +1                         0.1425
  H    -0.36000000 +1  -0.50000000 +1   0.90000000 +1                         0.1504
  H    -0.36000000 +1  -0.50000000 +1  -0.90000000 +1                         0.1509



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
