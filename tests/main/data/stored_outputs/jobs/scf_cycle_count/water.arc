

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 O  =     3 atoms

PM6 1SCF PL
 water, one SCF with a line per cycle



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -54.12161 KCAL/MOL =    -226.44483 KJ/MOL
          TOTAL ENERGY            =       -319.06951 EV
          ELECTRONIC ENERGY       =       -457.34812 EV
          CORE-CORE REPULSION     =        138.27861 EV
          DIPOLE                  =          2.13343 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         11.804402 EV
          HOMO LUMO ENERGIES (EV) =        -11.804  4.029
          MOLECULAR WEIGHT        =         18.015
          COSMO AREA              =         42.61 SQUARE ANGSTROMS
          COSMO VOLUME            =         25.31 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.51022
            H     2    O     1     0.59498
            H     3    O     1     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF PL
 water, one SCF with a line per cycle

  O     0.01260265 +1   0.02459227 +1  -0.00483577 +1                        -0.6067
  H     0.00058702 +1   0.01367003 +1   0.95637513 +1                         0.3033
  H    -0.91762295 +1  -0.02678243 +1  -0.24196507 +1                         0.3033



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
