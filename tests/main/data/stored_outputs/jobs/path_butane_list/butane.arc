

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C4 H10  =    14 atoms

AM1 GNORM=0.05
 Butane, C-C-C-C torsion from 0 to 180 degrees over a list



    GEOMETRY OPTIMISED USING EIGENVECTOR FOLLOWING (EF).
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -27.90045 KCAL/MOL =    -116.73548 KJ/MOL
          TOTAL ENERGY            =       -650.67290 EV
          ELECTRONIC ENERGY       =      -2490.54273 EV
          CORE-CORE REPULSION     =       1839.86983 EV
          GRADIENT NORM           =          0.04225
          FOR REACTION COORDINATE =          0.0000 DEGREES
          REACTION GRADIENT       =       -0.000301 KCAL/RADIAN
          DIPOLE                  =          0.01796 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =         13
          IONIZATION POTENTIAL    =         10.837071 EV
          HOMO LUMO ENERGIES (EV) =        -10.837  3.788
          MOLECULAR WEIGHT        =         58.123
          COSMO AREA              =        113.44 SQUARE ANGSTROMS
          COSMO VOLUME            =         99.82 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H    13    H     6     5.02873
            H    11    H     7     3.09308
            H    10    H     5     2.93191
          SCF CALCULATIONS        =         11
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 GNORM=0.05
 Butane, C-C-C-C torsion from 0 to 180 degrees over a list

  C     0.00000000 +0    0.0000000 +0    0.0000000 +0                        -0.2078
  C     1.50584387 +1    0.0000000 +0    0.0000000 +0     1     0     0      -0.1554
  C     1.51811264 +1  115.2596331 +1    0.0000000 +0     2     1     0      -0.1554
  C     1.50584207 +1  115.2530313 +1    0.0000000 -1     3     2     1      -0.2078
  H     1.11664082 +1  111.0583244 +1   60.3652040 +1     1     2     3       0.0729
  H     1.11771513 +1  109.8779682 +1 -179.9883075 +1     1     2     3       0.0693
  H     1.11665324 +1  111.0703759 +1  -60.3293607 +1     1     2     3       0.0729
  H     1.12347865 +1  108.8275897 +1  122.1843976 +1     2     3     1       0.0740
  H     1.12348086 +1  108.8382651 +1 -122.2108539 +1     2     3     1       0.0740
  H     1.12349686 +1  108.8355819 +1  122.2070412 +1     3     2     4       0.0740
  H     1.12349464 +1  108.8249305 +1 -122.1806269 +1     3     2     4       0.0740
  H     1.11663988 +1  111.0685042 +1   60.3232813 +1     4     3     2       0.0729
  H     1.11774317 +1  109.8819473 +1  179.9878449 +1     4     3     2       0.0694
  H     1.11662586 +1  111.0567948 +1  -60.3612162 +1     4     3     2       0.0729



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


                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C4 H10  =    14 atoms

AM1 GNORM=0.05
 Butane, C-C-C-C torsion from 0 to 180 degrees over a list



    GEOMETRY OPTIMISED USING EIGENVECTOR FOLLOWING (EF).
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -29.03497 KCAL/MOL =    -121.48231 KJ/MOL
          TOTAL ENERGY            =       -650.72210 EV
          ELECTRONIC ENERGY       =      -2490.50069 EV
          CORE-CORE REPULSION     =       1839.77859 EV
          GRADIENT NORM           =          0.03362
          FOR REACTION COORDINATE =         30.0000 DEGREES
          REACTION GRADIENT       =       -3.274992 KCAL/RADIAN
          DIPOLE                  =          0.01454 DEBYE    POINT GROUP:       C2
          NO. OF FILLED LEVELS    =         13
          IONIZATION POTENTIAL    =         10.972909 EV
          HOMO LUMO ENERGIES (EV) =        -10.973  3.819
          MOLECULAR WEIGHT        =         58.123
          COSMO AREA              =        113.47 SQUARE ANGSTROMS
          COSMO VOLUME            =        100.53 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H    13    H     6     5.04771
            H     7    H     8     3.09256
            H     5    H     9     2.91100
          SCF CALCULATIONS        =         15
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 GNORM=0.05
 Butane, C-C-C-C torsion from 0 to 180 degrees over a list

  C     0.00000000 +0    0.0000000 +0    0.0000000 +0                        -0.2087
  C     1.50615704 +1    0.0000000 +0    0.0000000 +0     1     0     0      -0.1563
  C     1.51613576 +1  114.3266063 +1    0.0000000 +0     2     1     0      -0.1563
  C     1.50617415 +1  114.3189852 +1   30.0000000 -1     3     2     1      -0.2087
  H     1.11687454 +1  110.8380217 +1   55.7306533 +1     1     2     3       0.0720
  H     1.11732821 +1  110.0494434 +1  175.5430189 +1     1     2     3       0.0698
  H     1.11691569 +1  110.9586879 +1  -64.6969046 +1     1     2     3       0.0736
  H     1.12254631 +1  108.7439793 +1  122.5378336 +1     2     3     1       0.0759
  H     1.12372232 +1  108.9265802 +1 -121.4737999 +1     2     3     1       0.0737
  H     1.12256112 +1  108.7465283 +1  122.5457609 +1     3     2     4       0.0759
  H     1.12372601 +1  108.9163005 +1 -121.4612395 +1     3     2     4       0.0737
  H     1.11687193 +1  110.8399418 +1   55.6057964 +1     4     3     2       0.0720
  H     1.11735559 +1  110.0561044 +1  175.4309421 +1     4     3     2       0.0698
  H     1.11689565 +1  110.9446396 +1  -64.8074947 +1     4     3     2       0.0735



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


                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C4 H10  =    14 atoms

AM1 GNORM=0.05
 Butane, C-C-C-C torsion from 0 to 180 degrees over a list



    GEOMETRY OPTIMISED USING EIGENVECTOR FOLLOWING (EF).
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -30.30693 KCAL/MOL =    -126.80421 KJ/MOL
          TOTAL ENERGY            =       -650.77726 EV
          ELECTRONIC ENERGY       =      -2484.01825 EV
          CORE-CORE REPULSION     =       1833.24100 EV
          GRADIENT NORM           =          0.03827
          FOR REACTION COORDINATE =         60.0000 DEGREES
          REACTION GRADIENT       =       -1.199449 KCAL/RADIAN
          DIPOLE                  =          0.01029 DEBYE    POINT GROUP:       C2
          NO. OF FILLED LEVELS    =         13
          IONIZATION POTENTIAL    =         11.276278 EV
          HOMO LUMO ENERGIES (EV) =        -11.276  3.856
          MOLECULAR WEIGHT        =         58.123
          COSMO AREA              =        113.87 SQUARE ANGSTROMS
          COSMO VOLUME            =        100.78 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H    13    H     6     5.14333
            H     7    H     8     3.09341
            H     5    H     9     2.85393
          SCF CALCULATIONS        =         10
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 GNORM=0.05
 Butane, C-C-C-C torsion from 0 to 180 degrees over a list

  C     0.00000000 +0    0.0000000 +0    0.0000000 +0                        -0.2101
  C     1.50673517 +1    0.0000000 +0    0.0000000 +0     1     0     0      -0.1574
  C     1.51429577 +1  113.0283636 +1    0.0000000 +0     2     1     0      -0.1574
  C     1.50676808 +1  113.0244318 +1   60.0000000 -1     3     2     1      -0.2101
  H     1.11682928 +1  110.7254546 +1   54.3232012 +1     1     2     3       0.0718
  H     1.11693449 +1  110.2390541 +1  174.3125595 +1     1     2     3       0.0704
  H     1.11697380 +1  110.8024687 +1  -65.8427774 +1     1     2     3       0.0729
  H     1.12267917 +1  108.6857445 +1  121.5370346 +1     2     3     1       0.0757
  H     1.12257849 +1  109.2406147 +1 -121.8816312 +1     2     3     1       0.0767
  H     1.12268146 +1  108.6881596 +1  121.5458960 +1     3     2     4       0.0757
  H     1.12256691 +1  109.2333322 +1 -121.8770993 +1     3     2     4       0.0767
  H     1.11684255 +1  110.7194313 +1   54.1502900 +1     4     3     2       0.0718
  H     1.11695776 +1  110.2454082 +1  174.1491442 +1     4     3     2       0.0704
  H     1.11697030 +1  110.7926608 +1  -66.0037094 +1     4     3     2       0.0729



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


                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C4 H10  =    14 atoms

AM1 GNORM=0.05
 Butane, C-C-C-C torsion from 0 to 180 degrees over a list



    GEOMETRY OPTIMISED USING EIGENVECTOR FOLLOWING (EF).
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -30.24797 KCAL/MOL =    -126.55750 KJ/MOL
          TOTAL ENERGY            =       -650.77470 EV
          ELECTRONIC ENERGY       =      -2472.42444 EV
          CORE-CORE REPULSION     =       1821.64974 EV
          GRADIENT NORM           =          0.04468
          FOR REACTION COORDINATE =         90.0000 DEGREES
          REACTION GRADIENT       =        1.560546 KCAL/RADIAN
          DIPOLE                  =          0.01791 DEBYE    POINT GROUP:       C2
          NO. OF FILLED LEVELS    =         13
          IONIZATION POTENTIAL    =         11.219367 EV
          HOMO LUMO ENERGIES (EV) =        -11.219  3.879
          MOLECULAR WEIGHT        =         58.123
          COSMO AREA              =        114.74 SQUARE ANGSTROMS
          COSMO VOLUME            =        100.99 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H    13    H     6     5.23541
            H     7    H     8     3.09314
            H     5    H    12     3.01200
          SCF CALCULATIONS        =         14
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 GNORM=0.05
 Butane, C-C-C-C torsion from 0 to 180 degrees over a list

  C     0.00000000 +0    0.0000000 +0    0.0000000 +0                        -0.2100
  C     1.50735994 +1    0.0000000 +0    0.0000000 +0     1     0     0      -0.1586
  C     1.51634150 +1  112.2510342 +1    0.0000000 +0     2     1     0      -0.1586
  C     1.50738132 +1  112.2486782 +1   90.0000000 -1     3     2     1      -0.2100
  H     1.11691853 +1  110.7152524 +1   61.9380664 +1     1     2     3       0.0712
  H     1.11668742 +1  110.3795860 +1 -178.0525509 +1     1     2     3       0.0707
  H     1.11714420 +1  110.5807155 +1  -58.0330411 +1     1     2     3       0.0721
  H     1.12270049 +1  109.1100642 +1  120.8209296 +1     2     3     1       0.0750
  H     1.12186520 +1  109.7559645 +1 -122.2518600 +1     2     3     1       0.0795
  H     1.12269182 +1  109.1184805 +1  120.8491697 +1     3     2     4       0.0750
  H     1.12186577 +1  109.7404008 +1 -122.2320645 +1     3     2     4       0.0794
  H     1.11693811 +1  110.7141862 +1   61.8334971 +1     4     3     2       0.0712
  H     1.11669592 +1  110.3903082 +1 -178.1408400 +1     4     3     2       0.0708
  H     1.11714557 +1  110.5592594 +1  -58.1248556 +1     4     3     2       0.0721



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


                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C4 H10  =    14 atoms

AM1 GNORM=0.05
 Butane, C-C-C-C torsion from 0 to 180 degrees over a list



    GEOMETRY OPTIMISED USING EIGENVECTOR FOLLOWING (EF).
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -29.64991 KCAL/MOL =    -124.05521 KJ/MOL
          TOTAL ENERGY            =       -650.74876 EV
          ELECTRONIC ENERGY       =      -2460.65720 EV
          CORE-CORE REPULSION     =       1809.90844 EV
          GRADIENT NORM           =          0.02420
          FOR REACTION COORDINATE =        120.0000 DEGREES
          REACTION GRADIENT       =       -0.162395 KCAL/RADIAN
          DIPOLE                  =          0.02147 DEBYE    POINT GROUP:       C1
          NO. OF FILLED LEVELS    =         13
          IONIZATION POTENTIAL    =         11.131021 EV
          HOMO LUMO ENERGIES (EV) =        -11.131  3.874
          MOLECULAR WEIGHT        =         58.123
          COSMO AREA              =        115.58 SQUARE ANGSTROMS
          COSMO VOLUME            =        101.39 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H    13    H     6     5.43188
            H    10    H    14     3.06528
            H    12    H     5     2.77170
          SCF CALCULATIONS        =          9
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 GNORM=0.05
 Butane, C-C-C-C torsion from 0 to 180 degrees over a list

  C     0.00000000 +0    0.0000000 +0    0.0000000 +0                        -0.2098
  C     1.50746816 +1    0.0000000 +0    0.0000000 +0     1     0     0      -0.1587
  C     1.51840260 +1  112.3359670 +1    0.0000000 +0     2     1     0      -0.1587
  C     1.50749808 +1  112.3271741 +1  120.0000000 -1     3     2     1      -0.2098
  H     1.11689020 +1  110.7260859 +1   59.8044964 +1     1     2     3       0.0712
  H     1.11683184 +1  110.3258856 +1  179.7690886 +1     1     2     3       0.0707
  H     1.11688471 +1  110.6889342 +1  -60.2562461 +1     1     2     3       0.0720
  H     1.12220941 +1  109.4216199 +1  121.3416253 +1     2     3     1       0.0754
  H     1.12259958 +1  110.0395246 +1 -121.7766986 +1     2     3     1       0.0791
  H     1.12220390 +1  109.4263210 +1  121.3687047 +1     3     2     4       0.0754
  H     1.12260705 +1  110.0165312 +1 -121.7528371 +1     3     2     4       0.0791
  H     1.11689419 +1  110.7256765 +1   59.7841987 +1     4     3     2       0.0713
  H     1.11684474 +1  110.3388237 +1  179.7686248 +1     4     3     2       0.0707
  H     1.11687773 +1  110.6660723 +1  -60.2600656 +1     4     3     2       0.0720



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


                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C4 H10  =    14 atoms

AM1 GNORM=0.05
 Butane, C-C-C-C torsion from 0 to 180 degrees over a list



    GEOMETRY OPTIMISED USING EIGENVECTOR FOLLOWING (EF).
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -30.44301 KCAL/MOL =    -127.37354 KJ/MOL
          TOTAL ENERGY            =       -650.78316 EV
          ELECTRONIC ENERGY       =      -2455.84554 EV
          CORE-CORE REPULSION     =       1805.06239 EV
          GRADIENT NORM           =          0.03078
          FOR REACTION COORDINATE =        150.0000 DEGREES
          REACTION GRADIENT       =       -2.228584 KCAL/RADIAN
          DIPOLE                  =          0.01054 DEBYE    POINT GROUP:       C2
          NO. OF FILLED LEVELS    =         13
          IONIZATION POTENTIAL    =         11.144563 EV
          HOMO LUMO ENERGIES (EV) =        -11.145  3.844
          MOLECULAR WEIGHT        =         58.123
          COSMO AREA              =        115.69 SQUARE ANGSTROMS
          COSMO VOLUME            =        100.84 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H    13    H     6     5.55397
            H    10    H    14     2.98542
            H    12    H     7     2.93595
          SCF CALCULATIONS        =          7
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 GNORM=0.05
 Butane, C-C-C-C torsion from 0 to 180 degrees over a list

  C     0.00000000 +0    0.0000000 +0    0.0000000 +0                        -0.2101
  C     1.50705430 +1    0.0000000 +0    0.0000000 +0     1     0     0      -0.1590
  C     1.51633991 +1  111.9214234 +1    0.0000000 +0     2     1     0      -0.1590
  C     1.50708882 +1  111.9139040 +1  150.0000000 -1     3     2     1      -0.2101
  H     1.11683482 +1  110.6722662 +1   57.5941795 +1     1     2     3       0.0714
  H     1.11675856 +1  110.3452810 +1  177.5939392 +1     1     2     3       0.0711
  H     1.11695442 +1  110.7184010 +1  -62.4303975 +1     1     2     3       0.0719
  H     1.12151798 +1  109.4960490 +1  122.0006877 +1     2     3     1       0.0770
  H     1.12302649 +1  109.6567479 +1 -121.0588709 +1     2     3     1       0.0777
  H     1.12153774 +1  109.4896405 +1  122.0010518 +1     3     2     4       0.0771
  H     1.12302238 +1  109.6537718 +1 -121.0579230 +1     3     2     4       0.0777
  H     1.11684290 +1  110.6596192 +1   57.5086193 +1     4     3     2       0.0714
  H     1.11677596 +1  110.3568779 +1  177.5175649 +1     4     3     2       0.0711
  H     1.11692720 +1  110.7117302 +1  -62.4995309 +1     4     3     2       0.0718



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


                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C4 H10  =    14 atoms

AM1 GNORM=0.05
 Butane, C-C-C-C torsion from 0 to 180 degrees over a list



    GEOMETRY OPTIMISED USING EIGENVECTOR FOLLOWING (EF).
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -31.17715 KCAL/MOL =    -130.44521 KJ/MOL
          TOTAL ENERGY            =       -650.81499 EV
          ELECTRONIC ENERGY       =      -2454.97826 EV
          CORE-CORE REPULSION     =       1804.16327 EV
          GRADIENT NORM           =          0.04065
          FOR REACTION COORDINATE =        180.0000 DEGREES
          REACTION GRADIENT       =        0.000783 KCAL/RADIAN
          DIPOLE                  =          0.00024 DEBYE    POINT GROUP:       C2h
          NO. OF FILLED LEVELS    =         13
          IONIZATION POTENTIAL    =         11.171746 EV
          HOMO LUMO ENERGIES (EV) =        -11.172  3.829
          MOLECULAR WEIGHT        =         58.123
          COSMO AREA              =        115.98 SQUARE ANGSTROMS
          COSMO VOLUME            =        101.11 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H    13    H     6     5.58297
            H    14    H     5     3.04804
            H     7    H    12     2.91184
          SCF CALCULATIONS        =         14
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 GNORM=0.05
 Butane, C-C-C-C torsion from 0 to 180 degrees over a list

  C     0.00000000 +0    0.0000000 +0    0.0000000 +0                        -0.2105
  C     1.50668524 +1    0.0000000 +0    0.0000000 +0     1     0     0      -0.1590
  C     1.51429037 +1  111.6154185 +1    0.0000000 +0     2     1     0      -0.1590
  C     1.50672156 +1  111.5974883 +1  180.0000000 -1     3     2     1      -0.2105
  H     1.11691460 +1  110.6804065 +1   59.9664196 +1     1     2     3       0.0715
  H     1.11669442 +1  110.3631516 +1  179.9650417 +1     1     2     3       0.0714
  H     1.11693808 +1  110.6899448 +1  -60.0252861 +1     1     2     3       0.0715
  H     1.12215461 +1  109.3832377 +1  121.4995880 +1     2     3     1       0.0775
  H     1.12215095 +1  109.3940718 +1 -121.5243232 +1     2     3     1       0.0775
  H     1.12215928 +1  109.3772367 +1  121.4874118 +1     3     2     4       0.0775
  H     1.12213118 +1  109.4018520 +1 -121.5282985 +1     3     2     4       0.0776
  H     1.11691903 +1  110.6735412 +1   59.7940307 +1     4     3     2       0.0715
  H     1.11671914 +1  110.3713074 +1  179.7989739 +1     4     3     2       0.0714
  H     1.11693207 +1  110.6843178 +1  -60.1864312 +1     4     3     2       0.0715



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
