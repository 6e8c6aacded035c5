

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H2 O  =     4 atoms

MNDO 1SCF
 formaldehyde, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -32.44613 KCAL/MOL =    -135.75462 KJ/MOL
          TOTAL ENERGY            =       -478.10060 EV
          ELECTRONIC ENERGY       =       -872.72761 EV
          CORE-CORE REPULSION     =        394.62701 EV
          DIPOLE                  =          2.13441 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          6
          IONIZATION POTENTIAL    =         11.024851 EV
          HOMO LUMO ENERGIES (EV) =        -11.025  0.944
          MOLECULAR WEIGHT        =         30.026
          COSMO AREA              =         60.74 SQUARE ANGSTROMS
          COSMO VOLUME            =         42.65 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    O     2     2.02417
            H     4    H     3     1.67041
            C     1    O     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDO 1SCF
 formaldehyde, MNDO single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.2904
  O     0.00000000 +1   0.00000000 +1   1.20500000 +1                        -0.2899
  H    -0.94423100 +1   0.00000000 +1  -0.58544800 +1                        -0.0003
  H     0.94423100 +1   0.00000000 +1  -0.58544800 +1                        -0.0003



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
            ALPB_C        O         0.000000
            XFAC_C        O         0.000000
            ALPB_O        O         0.000000
            XFAC_O        O         0.000000
