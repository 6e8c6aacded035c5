

                     SUMMARY OF PM6-D CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 O  =     3 atoms

PM6-D 1SCF
 The next data set runs



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -54.17789 KCAL/MOL =    -226.68028 KJ/MOL
          TOTAL ENERGY            =       -319.07194 EV
          ELECTRONIC ENERGY       =       -457.39667 EV
          CORE-CORE REPULSION     =        138.32472 EV
          DIPOLE                  =          2.12336 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         11.815289 EV
          HOMO LUMO ENERGIES (EV) =        -11.815  4.022
          MOLECULAR WEIGHT        =         18.015
          COSMO AREA              =         42.51 SQUARE ANGSTROMS
          COSMO VOLUME            =         25.24 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.51726
            O     1    H     2     0.58911
            O     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6-D 1SCF
 The next data set runs

  O    -1.55100700 +1  -0.11452000 +1   0.00000000 +1                        -0.6092
  H    -1.93425900 +1   0.76250300 +1   0.00000000 +1                         0.3039
  H    -0.59967700 +1   0.04071200 +1   0.00000000 +1                         0.3053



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
