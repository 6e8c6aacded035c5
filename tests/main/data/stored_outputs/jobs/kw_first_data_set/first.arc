

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 O  =     3 atoms

PM6 1SCF
 Water, the second data set runs
  single point


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -54.19553 KCAL/MOL =    -226.75410 KJ/MOL
          TOTAL ENERGY            =       -319.07272 EV
          ELECTRONIC ENERGY       =       -457.43926 EV
          CORE-CORE REPULSION     =        138.36655 EV
          DIPOLE                  =          2.12067 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         11.819234 EV
          HOMO LUMO ENERGIES (EV) =        -11.819  4.024
          MOLECULAR WEIGHT        =         18.015
          COSMO AREA              =         42.45 SQUARE ANGSTROMS
          COSMO VOLUME            =         25.21 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.51812
            O     1    H     2     0.58773
            O     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF
 Water, the second data set runs
  single point
  O     0.00000000 +0    0.0000000 +0    0.0000000 +0                        -0.6097
  H     0.96000000 +1    0.0000000 +0    0.0000000 +0                         0.3048
  H     0.96000000 +1  104.5000000 +1    0.0000000 +0     1     2     0       0.3048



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


                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H4 O  =     6 atoms

PM6 1SCF
 Methanol, the third data set
  single point


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -47.44726 KCAL/MOL =    -198.51932 KJ/MOL
          TOTAL ENERGY            =       -468.40480 EV
          ELECTRONIC ENERGY       =      -1030.50686 EV
          CORE-CORE REPULSION     =        562.10207 EV
          DIPOLE                  =          2.14057 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         10.542224 EV
          HOMO LUMO ENERGIES (EV) =        -10.542  2.682
          MOLECULAR WEIGHT        =         32.042
          COSMO AREA              =         66.29 SQUARE ANGSTROMS
          COSMO VOLUME            =         47.44 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     4    H     3     2.85671
            O     2    H     6     1.82852
            H     5    O     2     1.55135
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF
 Methanol, the third data set
  single point
  C     0.00000000 +0    0.0000000 +0    0.0000000 +0                        -0.1783
  O     1.43000000 +1    0.0000000 +0    0.0000000 +0                        -0.5193
  H     0.96000000 +1  108.0000000 +1    0.0000000 +0     2     1     0       0.3008
  H     1.09000000 +1  110.0000000 +1  180.0000000 +1     1     2     3       0.1551
  H     1.09000000 +1  110.0000000 +1   60.0000000 +1     1     2     3       0.1208
  H     1.09000000 +1  110.0000000 +1  -60.0000000 +1     1     2     3       0.1208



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
