

                     SUMMARY OF RM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 O2  =     4 atoms

RM1 1SCF
 hydrogen_peroxide, RM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -20.12013 KCAL/MOL =     -84.18263 KJ/MOL
          TOTAL ENERGY            =       -658.55872 EV
          ELECTRONIC ENERGY       =      -1176.21068 EV
          CORE-CORE REPULSION     =        517.65196 EV
          DIPOLE                  =          1.68997 DEBYE    POINT GROUP:       C2
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         12.086273 EV
          HOMO LUMO ENERGIES (EV) =        -12.086  1.453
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
RM1 1SCF
 hydrogen_peroxide, RM1 single point
 at the fixed geometry of molecules.txt
  O     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.1975
  O     0.00000000 +1   0.00000000 +1   1.46400000 +1                        -0.1975
  H    -0.95204200 +1   0.00000000 +1  -0.15761000 +1                         0.1975
  H     0.34892500 +1  -0.88579700 +1   1.62161000 +1                         0.1975



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.960677
            BETAS         H        -5.765445
            ZS            H         1.082674
            ALP           H         3.068360
            GSS           H        13.983213
            FN11          H         0.102889
            FN21          H         5.901723
            FN31          H         1.175012
            FN12          H         0.064575
            FN22          H         6.417857
            FN32          H         1.938445
            FN13          H        -0.035674
            FN23          H         2.804731
            FN33          H         1.636552
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
            USS           O       -96.949481
            UPP           O       -77.890930
            BETAS         O       -29.851012
            BETAP         O       -29.151013
            ZS            O         3.179369
            ZP            O         2.553619
            ALP           O         4.171967
            GSS           O        14.002428
            GSP           O        14.956250
            GPP           O        14.145151
            GP2           O        12.703255
            HSP           O         3.932172
            FN11          O         0.230935
            FN21          O         5.218287
            FN31          O         0.903636
            FN12          O         0.058599
            FN22          O         7.429329
            FN32          O         1.517546
            ALPB_H        O         0.000000
            XFAC_H        O         0.000000
            ALPB_O        O         0.000000
            XFAC_O        O         0.000000
