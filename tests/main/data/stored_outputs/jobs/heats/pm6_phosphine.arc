

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H3 P  =     4 atoms

PM6 1SCF
 phosphine, PM6 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =          7.11384 KCAL/MOL =      29.76430 KJ/MOL
          TOTAL ENERGY            =       -183.15542 EV
          ELECTRONIC ENERGY       =       -331.26560 EV
          CORE-CORE REPULSION     =        148.11017 EV
          DIPOLE                  =          1.95541 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         10.146291 EV
          HOMO LUMO ENERGIES (EV) =        -10.146  4.012
          MOLECULAR WEIGHT        =         33.998
          COSMO AREA              =         62.33 SQUARE ANGSTROMS
          COSMO VOLUME            =         44.70 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     4    H     3     2.09187
            H     2    H     3     1.78241
            H     2    P     1     0.76409
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF
 phosphine, PM6 single point
 at the fixed geometry of molecules.txt
  P     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0378
  H     0.00000000 +1   0.00000000 +1   1.42100000 +1                         0.0121
  H    -1.41864400 +1   0.00000000 +1  -0.08179800 +1                         0.0128
  H     0.12364300 +1   1.41324500 +1  -0.08179800 +1                         0.0128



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
            USS           P       -48.729905
            UPP           P       -40.354689
            UDD           P        -7.349246
            BETAS         P       -14.583780
            BETAP         P       -11.744725
            BETAD         P       -20.099893
            ZS            P         2.158033
            ZP            P         1.805343
            ZD            P         1.230358
            ZSN           P         6.042706
            ZPN           P         2.376473
            ZDN           P         7.147750
            GSS           P         8.758856
            GSP           P         8.483679
            GPP           P         8.662754
            GP2           P         7.734264
            HSP           P         0.871681
            FN11          P        -0.034320
            FN21          P         6.001394
            FN31          P         2.296737
            ALPB_H        P         1.926537
            XFAC_H        P         1.234986
            ALPB_P        P         1.505792
            XFAC_P        P         0.902501
