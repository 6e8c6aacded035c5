

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 O  =     3 atoms

MNDO 1SCF ESP
 Water, MNDO ESP with scaled charges



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -60.62497 KCAL/MOL =    -253.65487 KJ/MOL
          TOTAL ENERGY            =       -351.41145 EV
          ELECTRONIC ENERGY       =       -498.94195 EV
          CORE-CORE REPULSION     =        147.53050 EV
          DIPOLE                  =          1.79032 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         12.192121 EV
          HOMO LUMO ENERGIES (EV) =        -12.192  5.347
          MOLECULAR WEIGHT        =         18.015
          COSMO AREA              =         42.49 SQUARE ANGSTROMS
          COSMO VOLUME            =         25.21 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.51382
            O     1    H     2     0.58590
            O     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDO 1SCF ESP
 Water, MNDO ESP with scaled charges

  O     0.00000000 +0   0.00000000 +0   0.00000000 +0                        -0.3182
  H     0.95720000 +0   0.00000000 +0   0.00000000 +0                         0.1591
  H    -0.23990000 +0   0.92660000 +0   0.00000000 +0                         0.1591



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
