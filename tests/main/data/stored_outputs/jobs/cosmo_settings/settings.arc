

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 O  =     3 atoms

PM6 1SCF EPS=78.4 NSPA=100
 water, NSPA rounded to 92
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -60.94866 KCAL/MOL =    -255.00918 KJ/MOL
          TOTAL ENERGY            =       -319.36556 EV
          ELECTRONIC ENERGY       =       -204.26715 EV
          CORE-CORE REPULSION     =       -115.09841 EV
          DIELECTRIC ENERGY       =         -0.31801 EV
          DIPOLE                  =          2.30884 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         12.125970 EV
          HOMO LUMO ENERGIES (EV) =        -12.126  4.367
          MOLECULAR WEIGHT        =         18.015
          COSMO AREA              =         42.48 SQUARE ANGSTROMS
          COSMO VOLUME            =         25.21 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.51338
            O     1    H     2     0.58589
            O     1    H     2     0.00000
          SCF CALCULATIONS        =          2
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF EPS=78.4 NSPA=100
 water, NSPA rounded to 92
 x
  O     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.6819
  H     0.00000000 +1   0.00000000 +1   0.95700000 +1                         0.3409
  H    -0.92651700 +1   0.00000000 +1  -0.23961400 +1                         0.3410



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

PM6 1SCF EPS=78.4 RSOLV=0.3 N**2=0.5
 water, small solvent radius and refractive index
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -61.05295 KCAL/MOL =    -255.44554 KJ/MOL
          TOTAL ENERGY            =       -319.37008 EV
          ELECTRONIC ENERGY       =       -205.20175 EV
          CORE-CORE REPULSION     =       -114.16833 EV
          DIELECTRIC ENERGY       =         -0.32334 EV
          DIPOLE                  =          2.31185 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         12.141159 EV
          HOMO LUMO ENERGIES (EV) =        -12.141  4.362
          MOLECULAR WEIGHT        =         18.015
          COSMO AREA              =         42.50 SQUARE ANGSTROMS
          COSMO VOLUME            =         25.13 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.51338
            O     1    H     2     0.58589
            O     1    H     2     0.00000
          SCF CALCULATIONS        =          2
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF EPS=78.4 RSOLV=0.3 N**2=0.5
 water, small solvent radius and refractive index
 x
  O     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.6831
  H     0.00000000 +1   0.00000000 +1   0.95700000 +1                         0.3415
  H    -0.92651700 +1   0.00000000 +1  -0.23961400 +1                         0.3415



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

PM6 1SCF EPS=1
 water in vacuum
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -54.20343 KCAL/MOL =    -226.78714 KJ/MOL
          TOTAL ENERGY            =       -319.07306 EV
          ELECTRONIC ENERGY       =       -457.73205 EV
          CORE-CORE REPULSION     =        138.65899 EV
          DIELECTRIC ENERGY       =          0.00000 EV
          DIPOLE                  =          2.11574 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         11.835156 EV
          HOMO LUMO ENERGIES (EV) =        -11.835  4.050
          MOLECULAR WEIGHT        =         18.015

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.51338
            O     1    H     2     0.58589
            O     1    H     2     0.00000
          SCF CALCULATIONS        =          2
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF EPS=1
 water in vacuum
 x
  O     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.6093
  H     0.00000000 +1   0.00000000 +1   0.95700000 +1                         0.3047
  H    -0.92651700 +1   0.00000000 +1  -0.23961400 +1                         0.3047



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
