

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C O2  =     3 atoms

MNDO 1SCF
 carbon_dioxide, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -73.13960 KCAL/MOL =    -306.01608 KJ/MOL
          TOTAL ENERGY            =       -771.98520 EV
          ELECTRONIC ENERGY       =      -1453.52703 EV
          CORE-CORE REPULSION     =        681.54183 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          NO. OF FILLED LEVELS    =          8
          IONIZATION POTENTIAL    =         12.877260 EV
          HOMO LUMO ENERGIES (EV) =        -12.877  1.096
          MOLECULAR WEIGHT        =         44.009
          COSMO AREA              =         65.36 SQUARE ANGSTROMS
          COSMO VOLUME            =         47.08 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            O     3    O     2     2.32400
            O     3    O     2     0.00000
            C     1    O     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDO 1SCF
 carbon_dioxide, MNDO single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.4468
  O     0.00000000 +1   0.00000000 +1   1.16200000 +1                        -0.2234
  O    -0.00000000 +1   0.00000000 +1  -1.16200000 +1                        -0.2234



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
