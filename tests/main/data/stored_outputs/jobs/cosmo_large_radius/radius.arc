

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 O  =     3 atoms

PM6 1SCF EPS=78.4 RSOLV=5
 water, a solvent radius of 5 Angstrom



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -61.53223 KCAL/MOL =    -257.45084 KJ/MOL
          TOTAL ENERGY            =       -319.39087 EV
          ELECTRONIC ENERGY       =       -203.10855 EV
          CORE-CORE REPULSION     =       -116.28231 EV
          DIELECTRIC ENERGY       =         -0.34551 EV
          DIPOLE                  =          2.30169 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         12.154708 EV
          HOMO LUMO ENERGIES (EV) =        -12.155  4.461
          MOLECULAR WEIGHT        =         18.015
          COSMO AREA              =         42.61 SQUARE ANGSTROMS
          COSMO VOLUME            =         25.40 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.51208
            O     1    H     3     0.57801
            O     1    H     2     0.00000
          SCF CALCULATIONS        =          2
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF EPS=78.4 RSOLV=5
 water, a solvent radius of 5 Angstrom

  O     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.6885
  H     0.95000000 +1   0.00000000 +1   0.00000000 +1                         0.3436
  H    -0.25000000 +1   0.92000000 +1   0.00000000 +1                         0.3449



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

PM6 1SCF EPS=78.4 RSOLV=5
 methanol, a solvent radius of 5 Angstrom



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -53.33730 KCAL/MOL =    -223.16328 KJ/MOL
          TOTAL ENERGY            =       -468.66021 EV
          ELECTRONIC ENERGY       =       -401.24843 EV
          CORE-CORE REPULSION     =        -67.41178 EV
          DIELECTRIC ENERGY       =         -0.30863 EV
          DIPOLE                  =          2.50927 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         10.934136 EV
          HOMO LUMO ENERGIES (EV) =        -10.934  2.535
          MOLECULAR WEIGHT        =         32.042
          COSMO AREA              =         66.96 SQUARE ANGSTROMS
          COSMO VOLUME            =         48.79 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     5    H     3     2.68740
            H     4    O     2     1.87353
            H     3    H     6     1.67286
          SCF CALCULATIONS        =          2
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF EPS=78.4 RSOLV=5
 methanol, a solvent radius of 5 Angstrom

  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.1824
  O     1.43000000 +1   0.00000000 +1   0.00000000 +1                        -0.6033
  H     1.75000000 +1   0.90000000 +1   0.00000000 +1                         0.3425
  H    -0.36000000 +1   1.03000000 +1   0.00000000 +1                         0.1422
  H    -0.36000000 +1  -0.50000000 +1   0.90000000 +1                         0.1502
  H    -0.36000000 +1  -0.50000000 +1  -0.90000000 +1                         0.1509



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

           Empirical Formula: C6 H6  =    12 atoms

PM6 1SCF EPS=78.4 RSOLV=3
 benzene, a solvent radius of 3 Angstrom



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         22.48618 KCAL/MOL =      94.08217 KJ/MOL
          TOTAL ENERGY            =       -815.73527 EV
          ELECTRONIC ENERGY       =      -1112.84067 EV
          CORE-CORE REPULSION     =        297.10540 EV
          DIELECTRIC ENERGY       =         -0.09315 EV
          DIPOLE                  =          0.00144 DEBYE    POINT GROUP:       D6h
          NO. OF FILLED LEVELS    =         15
          IONIZATION POTENTIAL    =          9.823100 EV
          HOMO LUMO ENERGIES (EV) =         -9.823  0.209
          MOLECULAR WEIGHT        =         78.113
          COSMO AREA              =        124.17 SQUARE ANGSTROMS
          COSMO VOLUME            =        115.26 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H    10    H     7     4.96200
            H     8    H    11     4.29722
            C     1    C     2     0.00000
          SCF CALCULATIONS        =          2
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF EPS=78.4 RSOLV=3
 benzene, a solvent radius of 3 Angstrom

  C     1.39700000 +1   0.00000000 +1   0.00000000 +1                        -0.1557
  C     0.69850000 +1   1.20983700 +1   0.00000000 +1                        -0.1558
  C    -0.69850000 +1   1.20983700 +1   0.00000000 +1                        -0.1562
  C    -1.39700000 +1   0.00000000 +1   0.00000000 +1                        -0.1555
  C    -0.69850000 +1  -1.20983700 +1   0.00000000 +1                        -0.1563
  C     0.69850000 +1  -1.20983700 +1   0.00000000 +1                        -0.1558
  H     2.48100000 +1   0.00000000 +1   0.00000000 +1                         0.1559
  H     1.24050000 +1   2.14860900 +1   0.00000000 +1                         0.1558
  H    -1.24050000 +1   2.14860900 +1   0.00000000 +1                         0.1560
  H    -2.48100000 +1   0.00000000 +1   0.00000000 +1                         0.1559
  H    -1.24050000 +1  -2.14860900 +1   0.00000000 +1                         0.1558
  H     1.24050000 +1  -2.14860900 +1   0.00000000 +1                         0.1558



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
