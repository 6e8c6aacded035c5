

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C2 H3 N  =     6 atoms

MNDO 1SCF
 acetonitrile, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         19.39678 KCAL/MOL =      81.15614 KJ/MOL
          TOTAL ENERGY            =       -504.94433 EV
          ELECTRONIC ENERGY       =      -1209.96496 EV
          CORE-CORE REPULSION     =        705.02063 EV
          DIPOLE                  =          2.65011 DEBYE    POINT GROUP:       C3v
          NO. OF FILLED LEVELS    =          8
          IONIZATION POTENTIAL    =         12.844237 EV
          HOMO LUMO ENERGIES (EV) =        -12.844  1.649
          MOLECULAR WEIGHT        =         41.053
          COSMO AREA              =         81.77 SQUARE ANGSTROMS
          COSMO VOLUME            =         63.21 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     5    N     3     3.15981
            H     6    H     4     1.80250
            H     5    H     4     1.47392
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDO 1SCF
 acetonitrile, MNDO single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.1359
  C     0.00000000 +1   0.00000000 +1   1.45800000 +1                        -0.1182
  N     0.00000000 +1   0.00000000 +1   2.61500000 +1                        -0.0810
  H     1.04067600 +1   0.00000000 +1  -0.36852300 +1                         0.0211
  H    -0.52033800 +1  -0.90125200 +1  -0.36852300 +1                         0.0211
  H    -0.52033800 +1   0.90125200 +1  -0.36852300 +1                         0.0211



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
            USS           N       -71.932122
            UPP           N       -57.172319
            BETAS         N       -20.495758
            BETAP         N       -20.495758
            ZS            N         2.255614
            ZP            N         2.255614
            ALP           N         2.861342
            GSS           N        13.590000
            GSP           N        12.660000
            GPP           N        12.980000
            GP2           N        11.590000
            HSP           N         3.140000
            ALPB_H        N         0.000000
            XFAC_H        N         0.000000
            ALPB_C        N         0.000000
            XFAC_C        N         0.000000
            ALPB_N        N         0.000000
            XFAC_N        N         0.000000
