

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 O2  =     4 atoms

PM6 1SCF
 hydrogen_peroxide, PM6 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -21.67553 KCAL/MOL =     -90.69041 KJ/MOL
          TOTAL ENERGY            =       -607.37246 EV
          ELECTRONIC ENERGY       =      -1094.54775 EV
          CORE-CORE REPULSION     =        487.17529 EV
          DIPOLE                  =          1.76438 DEBYE    POINT GROUP:       C2
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         10.784873 EV
          HOMO LUMO ENERGIES (EV) =        -10.785 -0.302
          MOLECULAR WEIGHT        =         34.014
          COSMO AREA              =         57.48 SQUARE ANGSTROMS
          COSMO VOLUME            =         38.34 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     4    H     3     2.37545
            O     2    O     1     0.97000
            O     1    H     4     0.53581
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF
 hydrogen_peroxide, PM6 single point
 at the fixed geometry of molecules.txt
  O     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.2791
  O     0.00000000 +1   0.00000000 +1   1.46400000 +1                        -0.2791
  H    -0.95204200 +1   0.00000000 +1  -0.15761000 +1                         0.2791
  H     0.34892500 +1  -0.88579700 +1   1.62161000 +1                         0.2791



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
