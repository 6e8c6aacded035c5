

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: O2 S  =     3 atoms

AM1 VORLAN 1SCF
 sulfur dioxide, AM1 (no d shell on sulfur)
 neutral: the sulfur keeps one lone pair


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -25.15752 KCAL/MOL =    -105.25904 KJ/MOL
          TOTAL ENERGY            =       -833.06700 EV
          ELECTRONIC ENERGY       =      -1626.46964 EV
          CORE-CORE REPULSION     =        793.40264 EV
          DIPOLE                  =          1.53492 DEBYE
          NO. OF FILLED LEVELS    =          9
          MOLECULAR WEIGHT        =         64.063

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            O     3    O     1     2.63283
            O     1    S     2     0.48831
            O     1    S     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 VORLAN 1SCF
 sulfur dioxide, AM1 (no d shell on sulfur)
 neutral: the sulfur keeps one lone pair
  O    -0.81587100 +1   1.20870500 +1   0.00000000 +1                        -0.7458
  S     0.07060600 +1   0.11978700 +1   0.00000000 +1                         1.4917
  O     1.45263700 +1  -0.12758100 +1  -0.00000000 +1                        -0.7458



                 Parameters used

      Parameter Type  Element    Parameter
            USS           O       -97.830000
            UPP           O       -78.262380
            BETAS         O       -29.272773
            BETAP         O       -29.272773
            ZS            O         3.108032
            ZP            O         2.524039
            ALP           O         4.455371
            GSS           O        15.420000
            GSP           O        14.480000
            GPP           O        14.520000
            GP2           O        12.980000
            HSP           O         3.940000
            FN11          O         0.280962
            FN21          O         5.000000
            FN31          O         0.847918
            FN12          O         0.081430
            FN22          O         7.000000
            FN32          O         1.445071
            ALPB_O        O         0.000000
            XFAC_O        O         0.000000
            USS           S       -56.694056
            UPP           S       -48.717049
            BETAS         S        -3.920566
            BETAP         S        -7.905278
            ZS            S         2.366515
            ZP            S         1.667263
            ALP           S         2.461648
            GSS           S        11.786329
            GSP           S         8.663127
            GPP           S        10.039308
            GP2           S         7.781688
            HSP           S         2.532137
            FN11          S        -0.509195
            FN21          S         4.593691
            FN31          S         0.770665
            FN12          S        -0.011863
            FN22          S         5.865731
            FN32          S         1.503313
            FN13          S         0.012334
            FN23          S        13.557336
            FN33          S         2.009173
            ALPB_O        S         0.000000
            XFAC_O        S         0.000000
            ALPB_S        S         0.000000
            XFAC_S        S         0.000000
