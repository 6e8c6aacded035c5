

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H3 P  =     4 atoms

MNDO 1SCF
 phosphine, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =          9.57595 KCAL/MOL =      40.06576 KJ/MOL
          TOTAL ENERGY            =       -198.31864 EV
          ELECTRONIC ENERGY       =       -340.55153 EV
          CORE-CORE REPULSION     =        142.23289 EV
          DIPOLE                  =          1.18763 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         11.444586 EV
          HOMO LUMO ENERGIES (EV) =        -11.445  1.460
          MOLECULAR WEIGHT        =         33.998
          COSMO AREA              =         62.33 SQUARE ANGSTROMS
          COSMO VOLUME            =         44.70 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     4    H     3     2.09187
            H     2    H     3     1.78241
            H     2    P     1     0.76409
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDO 1SCF
 phosphine, MNDO single point
 at the fixed geometry of molecules.txt
  P     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.2444
  H     0.00000000 +1   0.00000000 +1   1.42100000 +1                        -0.0820
  H    -1.41864400 +1   0.00000000 +1  -0.08179800 +1                        -0.0812
  H     0.12364300 +1   1.41324500 +1  -0.08179800 +1                        -0.0812



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.906276
            BETAS         H        -6.989064
            ZS            H         1.331967
            ALP           H         2.544134
            GSS           H        12.848000
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
            USS           P       -56.143360
            UPP           P       -42.851080
            BETAS         P        -6.791600
            BETAP         P        -6.791600
            ZS            P         2.108720
            ZP            P         1.785810
            ALP           P         2.415280
            GSS           P        11.560000
            GSP           P        10.080000
            GPP           P         8.640000
            GP2           P         7.680000
            HSP           P         1.920000
            ALPB_H        P         0.000000
            XFAC_H        P         0.000000
            ALPB_P        P         0.000000
            XFAC_P        P         0.000000
