

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 O2  =     4 atoms

MNDO 1SCF
 hydrogen_peroxide, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -17.22411 KCAL/MOL =     -72.06566 KJ/MOL
          TOTAL ENERGY            =       -669.98064 EV
          ELECTRONIC ENERGY       =      -1200.29940 EV
          CORE-CORE REPULSION     =        530.31876 EV
          DIPOLE                  =          1.64179 DEBYE    POINT GROUP:       C2
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         12.257622 EV
          HOMO LUMO ENERGIES (EV) =        -12.258  1.829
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
MNDO 1SCF
 hydrogen_peroxide, MNDO single point
 at the fixed geometry of molecules.txt
  O     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.1716
  O     0.00000000 +1   0.00000000 +1   1.46400000 +1                        -0.1716
  H    -0.95204200 +1   0.00000000 +1  -0.15761000 +1                         0.1716
  H     0.34892500 +1  -0.88579700 +1   1.62161000 +1                         0.1716



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.906276
            BETAS         H        -6.989064
            ZS            H         1.331967
            ALP           H         2.544134
            GSS           H        12.848000
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
            USS           O       -99.644309
            UPP           O       -77.797472
            BETAS         O       -32.688082
            BETAP         O       -32.688082
            ZS            O         2.699905
            ZP            O         2.699905
            ALP           O         3.160604
            GSS           O        15.420000
            GSP           O        14.480000
            GPP           O        14.520000
            GP2           O        12.980000
            HSP           O         3.940000
            ALPB_H        O         0.000000
            XFAC_H        O         0.000000
            ALPB_O        O         0.000000
            XFAC_O        O         0.000000
