

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: O2 S  =     3 atoms

PM6 1SCF
 sulfur_dioxide, PM6 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -59.56404 KCAL/MOL =    -249.21594 KJ/MOL
          TOTAL ENERGY            =       -756.62523 EV
          ELECTRONIC ENERGY       =      -1481.04494 EV
          CORE-CORE REPULSION     =        724.41971 EV
          DIPOLE                  =          3.38675 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          9
          IONIZATION POTENTIAL    =         10.172186 EV
          HOMO LUMO ENERGIES (EV) =        -10.172 -0.951
          MOLECULAR WEIGHT        =         64.063
          COSMO AREA              =         74.64 SQUARE ANGSTROMS
          COSMO VOLUME            =         57.12 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            O     3    O     2     2.46978
            S     1    O     3     0.72306
            S     1    O     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF
 sulfur_dioxide, PM6 single point
 at the fixed geometry of molecules.txt
  S     0.00000000 +1   0.00000000 +1   0.00000000 +1                         1.1976
  O     0.00000000 +1   0.00000000 +1   1.43100000 +1                        -0.5988
  O    -1.24793100 +1   0.00000000 +1  -0.70030600 +1                        -0.5988



                 Parameters used

      Parameter Type  Element    Parameter
            USS           O       -91.678761
            UPP           O       -70.460949
            BETAS         O       -65.635137
            BETAP         O       -21.622604
            ZS            O         5.421751
            ZP            O         2.270960
            GSS           O        11.304042
            GSP           O        15.807424
            GPP           O        13.618205
            GP2           O        10.332765
            HSP           O         5.010801
            FN11          O        -0.017771
            FN21          O         3.058310
            FN31          O         1.896435
            ALPB_O        O         2.623998
            XFAC_O        O         0.535112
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
            ALPB_O        S         2.383289
            XFAC_O        S         0.747215
            ALPB_S        S         1.794556
            XFAC_S        S         0.473856
