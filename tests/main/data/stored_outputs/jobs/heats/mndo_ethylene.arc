

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C2 H4  =     6 atoms

MNDO 1SCF
 ethylene, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         15.84574 KCAL/MOL =      66.29858 KJ/MOL
          TOTAL ENERGY            =       -311.79761 EV
          ELECTRONIC ENERGY       =       -743.59285 EV
          CORE-CORE REPULSION     =        431.79524 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D2h
          NO. OF FILLED LEVELS    =          6
          IONIZATION POTENTIAL    =         10.169215 EV
          HOMO LUMO ENERGIES (EV) =        -10.169  1.318
          MOLECULAR WEIGHT        =         28.054
          COSMO AREA              =         71.45 SQUARE ANGSTROMS
          COSMO VOLUME            =         53.16 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     5    H     4     3.08425
            H     3    H     6     2.96459
            C     1    C     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDO 1SCF
 ethylene, MNDO single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0831
  C     0.00000000 +1   0.00000000 +1   1.33500000 +1                        -0.0831
  H    -0.92794200 +1   0.00000000 +1  -0.56419800 +1                         0.0415
  H     0.92794200 +1   0.00000000 +1  -0.56419800 +1                         0.0415
  H    -0.92794200 +1   0.00000000 +1   1.89919800 +1                         0.0415
  H     0.92794200 +1  -0.00000000 +1   1.89919800 +1                         0.0415



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.906276
            BETAS         H        -6.989064
            ZS            H         1.331967
            ALP           H         2.544134
            GSS           H        12.848000
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
            USS           C       -52.279745
            UPP           C       -39.205558
            BETAS         C       -18.985044
            BETAP         C        -7.934122
            ZS            C         1.787537
            ZP            C         1.787537
            ALP           C         2.546380
            GSS           C        12.230000
            GSP           C        11.470000
            GPP           C        11.080000
            GP2           C         9.840000
            HSP           C         2.430000
            ALPB_H        C         0.000000
            XFAC_H        C         0.000000
            ALPB_C        C         0.000000
            XFAC_C        C         0.000000
