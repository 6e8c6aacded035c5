

                     SUMMARY OF RM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 S  =     3 atoms

RM1 1SCF
 hydrogen_sulfide, RM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =          2.12912 KCAL/MOL =       8.90822 KJ/MOL
          TOTAL ENERGY            =       -216.61326 EV
          ELECTRONIC ENERGY       =       -328.50031 EV
          CORE-CORE REPULSION     =        111.88705 EV
          DIPOLE                  =          1.44770 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =          9.797846 EV
          HOMO LUMO ENERGIES (EV) =         -9.798  0.988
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
RM1 1SCF
 hydrogen_sulfide, RM1 single point
 at the fixed geometry of molecules.txt
  S     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0263
  H     0.00000000 +1   0.00000000 +1   1.33600000 +1                         0.0132
  H    -1.33510300 +1   0.00000000 +1  -0.04895600 +1                         0.0132



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.960677
            BETAS         H        -5.765445
            ZS            H         1.082674
            ALP           H         3.068360
            GSS           H        13.983213
            FN11          H         0.102889
            FN21          H         5.901723
            FN31          H         1.175012
            FN12          H         0.064575
            FN22          H         6.417857
            FN32          H         1.938445
            FN13          H        -0.035674
            FN23          H         2.804731
            FN33          H         1.636552
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
            USS           S       -55.167751
            UPP           S       -46.529304
            BETAS         S        -1.959107
            BETAP         S        -8.774306
            ZS            S         2.133443
            ZP            S         1.874607
            ALP           S         2.440156
            GSS           S        12.488284
            GSP           S         8.569106
            GPP           S         8.523012
            GP2           S         7.668633
            HSP           S         3.889789
            FN11          S        -0.746011
            FN21          S         4.810380
            FN31          S         0.593801
            FN12          S        -0.065193
            FN22          S         7.207609
            FN32          S         1.294920
            FN13          S        -0.006560
            FN23          S         9.000002
            FN33          S         1.800601
            ALPB_H        S         0.000000
            XFAC_H        S         0.000000
            ALPB_S        S         0.000000
            XFAC_S        S         0.000000
