

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C O  =     2 atoms

MNDO 1SCF
 carbon_monoxide, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -3.75328 KCAL/MOL =     -15.70371 KJ/MOL
          TOTAL ENERGY            =       -448.52509 EV
          ELECTRONIC ENERGY       =       -691.20675 EV
          CORE-CORE REPULSION     =        242.68166 EV
          DIPOLE                  =          0.01984 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          5
          IONIZATION POTENTIAL    =         13.320520 EV
          HOMO LUMO ENERGIES (EV) =        -13.321  1.396
          MOLECULAR WEIGHT        =         28.010
          COSMO AREA              =         57.61 SQUARE ANGSTROMS
          COSMO VOLUME            =         40.11 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            O     2    C     1     1.12800
            O     2    C     1     0.00000
            C     1    O     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDO 1SCF
 carbon_monoxide, MNDO single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.1851
  O     0.00000000 +1   0.00000000 +1   1.12800000 +1                        -0.1851



                 Parameters used

      Parameter Type  Element    Parameter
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
            ALPB_C        C         0.000000
            XFAC_C        C         0.000000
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
            ALPB_C        O         0.000000
            XFAC_C        O         0.000000
            ALPB_O        O         0.000000
            XFAC_O        O         0.000000
