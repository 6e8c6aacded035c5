PM6 0SCF
 water
 a good data set first
  O     0.00000000 +0    0.0000000 +0    0.0000000 +0                         0.0000
  H     0.96000000 +1    0.0000000 +0    0.0000000 +0     1     0     0       0.0000
  H     0.95998777 +1  104.5023585 +1    0.0000000 +0     1     2     0       0.0000



                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 O  =     3 atoms

COSMO EPS=78.4 1SCF
 water
 COSMO with EPS= runs in water


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -61.19073 KCAL/MOL =    -256.02203 KJ/MOL
          TOTAL ENERGY            =       -319.37606 EV
          ELECTRONIC ENERGY       =       -203.66938 EV
          CORE-CORE REPULSION     =       -115.70668 EV
          DIELECTRIC ENERGY       =         -0.33105 EV
          DIPOLE                  =          2.32302 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         12.127377 EV
          HOMO LUMO ENERGIES (EV) =        -12.127  4.348
          MOLECULAR WEIGHT        =         18.015
          COSMO AREA              =         42.45 SQUARE ANGSTROMS
          COSMO VOLUME            =         25.21 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.51814
            O     1    H     3     0.58771
            O     1    H     2     0.00000
          SCF CALCULATIONS        =          2
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
COSMO EPS=78.4 1SCF
 water
 COSMO with EPS= runs in water
  O     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.6855
  H     0.96000000 +1   0.00000000 +1   0.00000000 +1                         0.3428
  H    -0.24040000 +1   0.92940000 +1   0.00000000 +1                         0.3427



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

PM6 1SCF
 water
 the last data set runs


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -54.19569 KCAL/MOL =    -226.75478 KJ/MOL
          TOTAL ENERGY            =       -319.07273 EV
          ELECTRONIC ENERGY       =       -457.43976 EV
          CORE-CORE REPULSION     =        138.36704 EV
          DIPOLE                  =          2.12064 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         11.819286 EV
          HOMO LUMO ENERGIES (EV) =        -11.819  4.024
          MOLECULAR WEIGHT        =         18.015
          COSMO AREA              =         42.45 SQUARE ANGSTROMS
          COSMO VOLUME            =         25.21 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.51814
            O     1    H     3     0.58771
            O     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF
 water
 the last data set runs
  O     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.6097
  H     0.96000000 +1   0.00000000 +1   0.00000000 +1                         0.3048
  H    -0.24040000 +1   0.92940000 +1   0.00000000 +1                         0.3048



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
