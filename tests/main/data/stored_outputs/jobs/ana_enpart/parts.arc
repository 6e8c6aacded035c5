

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C2 H6 O  =     9 atoms

PM6 1SCF ENPART(3,4)
 Ethanol, PM6 energy partition with two parts
  atoms 8 and 9 belong to no part


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -53.10274 KCAL/MOL =    -222.18185 KJ/MOL
          TOTAL ENERGY            =       -618.27475 EV
          ELECTRONIC ENERGY       =      -1755.11419 EV
          CORE-CORE REPULSION     =       1136.83943 EV
          DIPOLE                  =          1.94687 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =         10
          IONIZATION POTENTIAL    =         10.413455 EV
          HOMO LUMO ENERGIES (EV) =        -10.413  2.781
          MOLECULAR WEIGHT        =         46.068
          COSMO AREA              =         87.76 SQUARE ANGSTROMS
          COSMO VOLUME            =         69.25 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     6    H     4     3.91445
            H     5    H     8     2.69888
            O     3    H     9     1.64405
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF ENPART(3,4)
 Ethanol, PM6 energy partition with two parts
  atoms 8 and 9 belong to no part
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.4925
  C     1.52000000 +1   0.00000000 +1   0.00000000 +1                         0.0497
  O     2.00000000 +1   1.35000000 +1   0.00000000 +1                        -0.5562
  H     2.95000000 +1   1.35000000 +1   0.00000000 +1                         0.3024
  H    -0.38000000 +1   1.02000000 +1   0.00000000 +1                         0.1834
  H    -0.38000000 +1  -0.51000000 +1   0.88000000 +1                         0.1560
  H    -0.38000000 +1  -0.51000000 +1  -0.88000000 +1                         0.1560
  H     1.90000000 +1  -0.51000000 +1   0.88000000 +1                         0.1005
  H     1.90000000 +1  -0.51000000 +1  -0.88000000 +1                         0.1005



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
            USS           C       -51.089653
            UPP           C       -39.937920
            BETAS         C       -15.385236
            BETAP         C        -7.471929
            ZS            C         2.047558
            ZP            C         1.702841
            GSS           C        13.335519
            GSP           C        11.528134
            GPP           C        10.778326
            GP2           C         9.486212
            HSP           C         0.717322
            FN11          C         0.046302
            FN21          C         2.100206
            FN31          C         1.333959
            ALPB_H        C         1.027806
            XFAC_H        C         0.216506
            ALPB_C        C         2.613713
            XFAC_C        C         0.813510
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
            ALPB_C        O         2.889607
            XFAC_C        O         0.990211
            ALPB_O        O         2.623998
            XFAC_O        O         0.535112


                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C2 H6 O  =     9 atoms

PM6 1SCF ENPART(3,4 MULLIK
 Ethanol, a list without its closing parenthesis
  the partition and the rest of the print still appear


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -53.10274 KCAL/MOL =    -222.18185 KJ/MOL
          TOTAL ENERGY            =       -618.27475 EV
          ELECTRONIC ENERGY       =      -1755.11419 EV
          CORE-CORE REPULSION     =       1136.83943 EV
          DIPOLE                  =          1.94687 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =         10
          IONIZATION POTENTIAL    =         10.413455 EV
          HOMO LUMO ENERGIES (EV) =        -10.413  2.781
          MOLECULAR WEIGHT        =         46.068
          COSMO AREA              =         87.76 SQUARE ANGSTROMS
          COSMO VOLUME            =         69.25 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     6    H     4     3.91445
            H     5    H     8     2.69888
            O     3    H     9     1.64405
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF ENPART(3,4 MULLIK
 Ethanol, a list without its closing parenthesis
  the partition and the rest of the print still appear
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.4925
  C     1.52000000 +1   0.00000000 +1   0.00000000 +1                         0.0497
  O     2.00000000 +1   1.35000000 +1   0.00000000 +1                        -0.5562
  H     2.95000000 +1   1.35000000 +1   0.00000000 +1                         0.3024
  H    -0.38000000 +1   1.02000000 +1   0.00000000 +1                         0.1834
  H    -0.38000000 +1  -0.51000000 +1   0.88000000 +1                         0.1560
  H    -0.38000000 +1  -0.51000000 +1  -0.88000000 +1                         0.1560
  H     1.90000000 +1  -0.51000000 +1   0.88000000 +1                         0.1005
  H     1.90000000 +1  -0.51000000 +1  -0.88000000 +1                         0.1005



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
            USS           C       -51.089653
            UPP           C       -39.937920
            BETAS         C       -15.385236
            BETAP         C        -7.471929
            ZS            C         2.047558
            ZP            C         1.702841
            GSS           C        13.335519
            GSP           C        11.528134
            GPP           C        10.778326
            GP2           C         9.486212
            HSP           C         0.717322
            FN11          C         0.046302
            FN21          C         2.100206
            FN31          C         1.333959
            ALPB_H        C         1.027806
            XFAC_H        C         0.216506
            ALPB_C        C         2.613713
            XFAC_C        C         0.813510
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
            ALPB_C        O         2.889607
            XFAC_C        O         0.990211
            ALPB_O        O         2.623998
            XFAC_O        O         0.535112
