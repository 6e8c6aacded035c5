

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 S  =     3 atoms

MNDO 1SCF
 hydrogen_sulfide, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =          5.27193 KCAL/MOL =      22.05777 KJ/MOL
          TOTAL ENERGY            =       -256.99442 EV
          ELECTRONIC ENERGY       =       -369.62835 EV
          CORE-CORE REPULSION     =        112.63393 EV
          DIPOLE                  =          1.37289 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =          9.977399 EV
          HOMO LUMO ENERGIES (EV) =         -9.977  1.865
          MOLECULAR WEIGHT        =         34.081
          COSMO AREA              =         60.96 SQUARE ANGSTROMS
          COSMO VOLUME            =         44.32 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.92370
            S     1    H     2     0.92722
            S     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDO 1SCF
 hydrogen_sulfide, MNDO single point
 at the fixed geometry of molecules.txt
  S     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.0710
  H     0.00000000 +1   0.00000000 +1   1.33600000 +1                        -0.0355
  H    -1.33510300 +1   0.00000000 +1  -0.04895600 +1                        -0.0355



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.906276
            BETAS         H        -6.989064
            ZS            H         1.331967
            ALP           H         2.544134
            GSS           H        12.848000
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
            USS           S       -72.242281
            UPP           S       -56.973207
            BETAS         S       -10.761670
            BETAP         S       -10.108433
            ZS            S         2.312962
            ZP            S         2.009146
            ALP           S         2.478026
            GSS           S        12.880000
            GSP           S        11.260000
            GPP           S         9.900000
            GP2           S         8.830000
            HSP           S         2.260000
            ALPB_H        S         0.000000
            XFAC_H        S         0.000000
            ALPB_S        S         0.000000
            XFAC_S        S         0.000000
