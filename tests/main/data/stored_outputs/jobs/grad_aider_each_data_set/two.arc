

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 O  =     3 atoms

PM6 1SCF GRAD AIDER
 Water, the first reference derivatives



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -53.77430 KCAL/MOL =    -224.99168 KJ/MOL
          TOTAL ENERGY            =       -319.05445 EV
          ELECTRONIC ENERGY       =       -457.08183 EV
          CORE-CORE REPULSION     =        138.02737 EV
          GRADIENT NORM           =          3.90512
          DIPOLE                  =          2.16238 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         11.770888 EV
          HOMO LUMO ENERGIES (EV) =        -11.771  4.017
          MOLECULAR WEIGHT        =         18.015
          COSMO AREA              =         42.63 SQUARE ANGSTROMS
          COSMO VOLUME            =         25.35 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.49470
            O     1    H     3     0.61036
            O     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF GRAD AIDER
 Water, the first reference derivatives

  O     0.00000000 +0    0.0000000 +0    0.0000000 +0                        -0.6009
  H     0.98000000 +1    0.0000000 +0    0.0000000 +0     1     0     0       0.3035
  H     0.95000000 +1  101.5000000 +1    0.0000000 +0     1     2     0       0.2974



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

PM6 1SCF GRAD AIDER
 Water, the second reference derivatives



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -53.77430 KCAL/MOL =    -224.99168 KJ/MOL
          TOTAL ENERGY            =       -319.05445 EV
          ELECTRONIC ENERGY       =       -457.08183 EV
          CORE-CORE REPULSION     =        138.02737 EV
          GRADIENT NORM           =         13.92839
          DIPOLE                  =          2.16238 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         11.770888 EV
          HOMO LUMO ENERGIES (EV) =        -11.771  4.017
          MOLECULAR WEIGHT        =         18.015
          COSMO AREA              =         42.63 SQUARE ANGSTROMS
          COSMO VOLUME            =         25.35 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.49470
            O     1    H     3     0.61036
            O     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF GRAD AIDER
 Water, the second reference derivatives

  O     0.00000000 +0    0.0000000 +0    0.0000000 +0                        -0.6009
  H     0.98000000 +1    0.0000000 +0    0.0000000 +0     1     0     0       0.3035
  H     0.95000000 +1  101.5000000 +1    0.0000000 +0     1     2     0       0.2974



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
 0SCF
 the data set after the second reference derivatives
 runs
  H     0.00000000 +0    0.0000000 +0    0.0000000 +0                         0.0000
  H     0.77000000 +1    0.0000000 +0    0.0000000 +0     1     0     0       0.0000

