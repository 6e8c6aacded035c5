

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H2  =     3 atoms

PM6 OPEN(2,2) TRIPLET C.I.=2 1SCF GRAD SCFCRT=1.D-12
 Methylene triplet with C.I.: the analytical gradient



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         91.83868 KCAL/MOL =     384.25305 KJ/MOL
          TOTAL ENERGY            =       -145.64221 EV  STATE:   1 TRIPLET B1
          ELECTRONIC ENERGY       =       -239.42555 EV
          CORE-CORE REPULSION     =         93.78335 EV
          GRADIENT NORM           =        103.31363
          DIPOLE                  =          1.05439 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          2
          AND NO. OF OPEN LEVELS  =          2
          CONFIGURATION INTERACTION WAS USED
          IONIZATION POTENTIAL    =          4.351599 EV
          MOLECULAR WEIGHT        =         14.027
          COSMO AREA              =         52.58 SQUARE ANGSTROMS
          COSMO VOLUME            =         35.36 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.78810
            C     1    H     2     0.62285
            C     1    H     3     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 OPEN(2,2) TRIPLET C.I.=2 1SCF GRAD SCFCRT=1.D-12
 Methylene triplet with C.I.: the analytical gradient

  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.2569
  H     1.10000000 +1   0.03000000 +1   0.02000000 +1                         0.1295
  H    -0.40000000 +1   1.00000000 +1  -0.06000000 +1                         0.1274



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


                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C2 H4  =     6 atoms

AM1 C.I.=2 1SCF GRAD SCFCRT=1.D-12
 Ethylene, a closed shell with C.I.=2: the analytical gradient



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =          9.18514 KCAL/MOL =      38.43061 KJ/MOL
          TOTAL ENERGY            =       -310.67742 EV  STATE:   1 SINGLET Ag
          ELECTRONIC ENERGY       =       -735.75923 EV
          CORE-CORE REPULSION     =        425.08181 EV
          GRADIENT NORM           =         62.38230
          DIPOLE                  =          0.01428 DEBYE    POINT GROUP:       D2h
          NO. OF FILLED LEVELS    =          6
          CONFIGURATION INTERACTION WAS USED
          IONIZATION POTENTIAL    =         10.333671 EV
          HOMO LUMO ENERGIES (EV) =        -10.334  1.292
          MOLECULAR WEIGHT        =         28.054
          COSMO AREA              =         71.72 SQUARE ANGSTROMS
          COSMO VOLUME            =         53.43 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     6    H     3     3.10934
            H     5    H     4     2.98878
            C     2    C     1     0.00492
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 C.I.=2 1SCF GRAD SCFCRT=1.D-12
 Ethylene, a closed shell with C.I.=2: the analytical gradient

  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.2224
  C     1.36000000 +1   0.04000000 +1   0.02000000 +1                        -0.2230
  H    -0.55000000 +1  -0.93000000 +1   0.05000000 +1                         0.1126
  H    -0.57000000 +1   0.92000000 +1  -0.06000000 +1                         0.1078
  H     1.93000000 +1  -0.92000000 +1   0.08000000 +1                         0.1098
  H     1.91000000 +1   0.97000000 +1  -0.03000000 +1                         0.1153



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.396427
            BETAS         H        -6.173787
            ZS            H         1.188078
            ALP           H         2.882324
            GSS           H        12.848000
            FN11          H         0.122796
            FN21          H         5.000000
            FN31          H         1.200000
            FN12          H         0.005090
            FN22          H         5.000000
            FN32          H         1.800000
            FN13          H        -0.018336
            FN23          H         2.000000
            FN33          H         2.100000
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
            USS           C       -52.028658
            UPP           C       -39.614239
            BETAS         C       -15.715783
            BETAP         C        -7.719283
            ZS            C         1.808665
            ZP            C         1.685116
            ALP           C         2.648274
            GSS           C        12.230000
            GSP           C        11.470000
            GPP           C        11.080000
            GP2           C         9.840000
            HSP           C         2.430000
            FN11          C         0.011355
            FN21          C         5.000000
            FN31          C         1.600000
            FN12          C         0.045924
            FN22          C         5.000000
            FN32          C         1.850000
            FN13          C        -0.020061
            FN23          C         5.000000
            FN33          C         2.050000
            FN14          C        -0.001260
            FN24          C         5.000000
            FN34          C         2.650000
            ALPB_H        C         0.000000
            XFAC_H        C         0.000000
            ALPB_C        C         0.000000
            XFAC_C        C         0.000000
