

                     SUMMARY OF PM6-DH+ CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H4 O2  =     6 atoms

PM6-DH+ 1SCF
 Water dimer, PM6-DH+



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =       -114.85428 KCAL/MOL =    -480.55030 KJ/MOL
          TOTAL ENERGY            =       -638.31573 EV
          ELECTRONIC ENERGY       =      -1208.43585 EV
          CORE-CORE REPULSION     =        570.12011 EV
          DIPOLE                  =          2.46228 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          8
          IONIZATION POTENTIAL    =         11.413969 EV
          HOMO LUMO ENERGIES (EV) =        -11.414  3.443
          MOLECULAR WEIGHT        =         36.030
          COSMO AREA              =         74.50 SQUARE ANGSTROMS
          COSMO VOLUME            =         50.30 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     5    H     2     3.86422
            H     6    O     1     1.54336
            O     4    H     6     0.71180
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6-DH+ 1SCF
 Water dimer, PM6-DH+

  O    -1.55100700 +1  -0.11452000 +1   0.00000000 +1                        -0.6385
  H    -1.93425900 +1   0.76250300 +1   0.00000000 +1                         0.3056
  H    -0.59967700 +1   0.04071200 +1   0.00000000 +1                         0.3215
  O     1.35062500 +1   0.11146900 +1   0.00000000 +1                        -0.6175
  H     1.68039800 +1  -0.37374100 +1  -0.75856100 +1                         0.3145
  H     1.68039800 +1  -0.37374100 +1   0.75856100 +1                         0.3145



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
