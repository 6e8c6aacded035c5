

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 S  =     3 atoms

PM6 1SCF
 hydrogen_sulfide, PM6 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -1.44404 KCAL/MOL =      -6.04187 KJ/MOL
          TOTAL ENERGY            =       -201.69765 EV
          ELECTRONIC ENERGY       =       -309.84736 EV
          CORE-CORE REPULSION     =        108.14971 EV
          DIPOLE                  =          1.37296 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =          9.441613 EV
          HOMO LUMO ENERGIES (EV) =         -9.442  0.435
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
PM6 1SCF
 hydrogen_sulfide, PM6 single point
 at the fixed geometry of molecules.txt
  S     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.3584
  H     0.00000000 +1   0.00000000 +1   1.33600000 +1                         0.1792
  H    -1.33510300 +1   0.00000000 +1  -0.04895600 +1                         0.1792



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.246958
            BETAS         H        -8.352984
            ZS            H         1.268641
            GSS           H        14.448686
            FN11          H         0.024184
            FN21          H         3.055953
            FN31          H         1.786011
            ALPB_H        H         3.540942
            XFAC_H        H         2.243587
            USS           S       -47.530706
            UPP           S       -39.191045
            UDD           S       -46.306944
            BETAS         S       -13.827440
            BETAP         S        -7.664613
            BETAD         S        -9.986172
            ZS            S         2.192844
            ZP            S         1.841078
            ZD            S         3.109401
            ZSN           S         0.479722
            ZPN           S         1.015507
            ZDN           S         4.317470
            GSS           S         9.170350
            GSP           S         5.944296
            GPP           S         8.165473
            GP2           S         7.301878
            HSP           S         5.005404
            FN11          S        -0.036928
            FN21          S         1.795067
            FN31          S         2.082618
            ALPB_H        S         2.215975
            XFAC_H        S         0.849712
            ALPB_S        S         1.794556
            XFAC_S        S         0.473856
