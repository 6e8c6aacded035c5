

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C2 H4 O2  =     8 atoms

PM6 EPS=78.4 GNORM=1
 acetic acid in water



    GEOMETRY OPTIMISED USING EIGENVECTOR FOLLOWING (EF).
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =       -110.34939 KCAL/MOL =    -461.70183 KJ/MOL
          TOTAL ENERGY            =       -883.45451 EV
          ELECTRONIC ENERGY       =       -829.95548 EV
          CORE-CORE REPULSION     =        -53.49903 EV
          DIELECTRIC ENERGY       =         -0.48628 EV
          GRADIENT NORM           =          0.69668
          DIPOLE                  =          2.98658 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =         12
          IONIZATION POTENTIAL    =         11.856124 EV
          HOMO LUMO ENERGIES (EV) =        -11.856  0.308
          MOLECULAR WEIGHT        =         60.052
          COSMO AREA              =         91.99 SQUARE ANGSTROMS
          COSMO VOLUME            =         73.89 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     6    H     5     4.12892
            O     3    H     7     2.88226
            O     3    H     8     1.66118
          SCF CALCULATIONS        =         20
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 EPS=78.4 GNORM=1
 acetic acid in water

  C     0.03943111 +1  -0.06214992 +1  -0.02104610 +1                        -0.6176
  C     1.50925010 +1   0.05986151 +1  -0.01742824 +1                         0.7403
  O     2.19852880 +1   1.06724109 +1  -0.05432835 +1                        -0.6361
  O     2.11823110 +1  -1.16169409 +1   0.04133117 +1                        -0.5497
  H     3.12882113 +1  -1.11593090 +1   0.04427751 +1                         0.3816
  H    -0.46174226 +1   0.92227296 +1   0.00493264 +1                         0.2219
  H    -0.33429479 +1  -0.63815537 +1   0.84686563 +1                         0.2285
  H    -0.33795362 +1  -0.58956159 +1  -0.91860749 +1                         0.2312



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
