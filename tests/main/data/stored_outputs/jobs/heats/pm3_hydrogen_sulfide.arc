

                     SUMMARY OF PM3 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 S  =     3 atoms

PM3 1SCF
 hydrogen_sulfide, PM3 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -0.39217 KCAL/MOL =      -1.64086 KJ/MOL
          TOTAL ENERGY            =       -217.01548 EV
          ELECTRONIC ENERGY       =       -321.82723 EV
          CORE-CORE REPULSION     =        104.81174 EV
          DIPOLE                  =          1.82029 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =          9.646167 EV
          HOMO LUMO ENERGIES (EV) =         -9.646  0.509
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
PM3 1SCF
 hydrogen_sulfide, PM3 single point
 at the fixed geometry of molecules.txt
  S     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.0018
  H     0.00000000 +1   0.00000000 +1   1.33600000 +1                        -0.0009
  H    -1.33510300 +1   0.00000000 +1  -0.04895600 +1                        -0.0009



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -13.073321
            BETAS         H        -5.626512
            ZS            H         0.967807
            ALP           H         3.356386
            GSS           H        14.794208
            FN11          H         1.128750
            FN21          H         5.096282
            FN31          H         1.537465
            FN12          H        -1.060329
            FN22          H         6.003788
            FN32          H         1.570189
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
            USS           S       -49.895371
            UPP           S       -44.392583
            BETAS         S        -8.827465
            BETAP         S        -8.091415
            ZS            S         1.891185
            ZP            S         1.658972
            ALP           S         2.269706
            GSS           S         8.964667
            GSP           S         6.785936
            GPP           S         9.968164
            GP2           S         7.970247
            HSP           S         4.041836
            FN11          S        -0.399191
            FN21          S         6.000669
            FN31          S         0.962123
            FN12          S        -0.054899
            FN22          S         6.001845
            FN32          S         1.579944
            ALPB_H        S         0.000000
            XFAC_H        S         0.000000
            ALPB_S        S         0.000000
            XFAC_S        S         0.000000
