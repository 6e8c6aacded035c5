

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H N  =     3 atoms

MNDO 1SCF
 hydrogen_cyanide, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         35.38219 KCAL/MOL =     148.03909 KJ/MOL
          TOTAL ENERGY            =       -348.00877 EV
          ELECTRONIC ENERGY       =       -614.00177 EV
          CORE-CORE REPULSION     =        265.99300 EV
          DIPOLE                  =          2.51499 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          5
          IONIZATION POTENTIAL    =         13.447936 EV
          HOMO LUMO ENERGIES (EV) =        -13.448  1.890
          MOLECULAR WEIGHT        =         27.026
          COSMO AREA              =         61.16 SQUARE ANGSTROMS
          COSMO VOLUME            =         43.48 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    N     2     2.22100
            H     3    N     2     0.00000
            C     1    N     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDO 1SCF
 hydrogen_cyanide, MNDO single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0909
  N     0.00000000 +1   0.00000000 +1   1.15600000 +1                        -0.1005
  H    -0.00000000 +1   0.00000000 +1  -1.06500000 +1                         0.1914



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
