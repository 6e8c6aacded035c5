

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C2 H2  =     4 atoms

MNDO 1SCF
 acetylene, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         58.11858 KCAL/MOL =     243.16813 KJ/MOL
          TOTAL ENERGY            =       -281.63321 EV
          ELECTRONIC ENERGY       =       -564.44984 EV
          CORE-CORE REPULSION     =        282.81662 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          NO. OF FILLED LEVELS    =          5
          IONIZATION POTENTIAL    =         10.931416 EV
          HOMO LUMO ENERGIES (EV) =        -10.931  2.110
          MOLECULAR WEIGHT        =         26.038
          COSMO AREA              =         66.97 SQUARE ANGSTROMS
          COSMO VOLUME            =         49.40 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     4    H     3     3.32900
            H     4    H     3     0.00000
            C     1    C     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDO 1SCF
 acetylene, MNDO single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.1576
  C     0.00000000 +1   0.00000000 +1   1.20300000 +1                        -0.1576
  H    -0.00000000 +1   0.00000000 +1  -1.06300000 +1                         0.1576
  H     0.00000000 +1   0.00000000 +1   2.26600000 +1                         0.1576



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
