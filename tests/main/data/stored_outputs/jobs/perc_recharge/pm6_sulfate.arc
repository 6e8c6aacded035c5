

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H O4 S  =     6 atoms

PM6 1SCF VORLAN CHARGE=-1
 sulfate



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =       -182.84945 KCAL/MOL =    -765.04211 KJ/MOL
          TOTAL ENERGY            =      -1354.89760 EV
          ELECTRONIC ENERGY       =      -3763.96094 EV
          CORE-CORE REPULSION     =       2409.06334 EV
          DIPOLE                  =          5.82540 DEBYE
          NO. OF FILLED LEVELS    =         16
          CHARGE ON SYSTEM        =         -1
          MOLECULAR WEIGHT        =         97.069

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     6    O     2     3.22684
            O     5    O     3     2.37012
            O     5    O     4     1.85004
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF VORLAN CHARGE=-1
 sulfate

  S     0.00000000 +1   0.00000000 +1   0.00000000 +1                         2.5523
  O     1.45000000 +1   0.00000000 +1   0.00000000 +1                        -1.0287
  O    -0.48000000 +1   1.37000000 +1   0.00000000 +1                        -1.0640
  O    -0.48000000 +1  -0.68000000 +1   1.19000000 +1                        -0.7370
  O    -0.48000000 +1  -0.68000000 +1  -1.19000000 +1                        -1.0660
  H    -1.45000000 +1  -0.75000000 +1   1.20000000 +1                         0.3434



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
            ALPB_H        O         1.260942
            XFAC_H        O         0.192295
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
            ALPB_H        S         2.215975
            XFAC_H        S         0.849712
            ALPB_O        S         2.383289
            XFAC_O        S         0.747215
            ALPB_S        S         1.794556
            XFAC_S        S         0.473856
