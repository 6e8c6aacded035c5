

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H4  =     5 atoms

PM6 VORLAN 1SCF VECTORS
 methane: the LMOs



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -12.22669 KCAL/MOL =     -51.15645 KJ/MOL
          TOTAL ENERGY            =       -177.16754 EV
          ELECTRONIC ENERGY       =       -393.11308 EV
          CORE-CORE REPULSION     =        215.94553 EV
          DIPOLE                  =          0.00001 DEBYE
          NO. OF FILLED LEVELS    =          4
          MOLECULAR WEIGHT        =         16.043

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.78191
            H     4    H     5     1.78191
            H     2    H     4     1.26000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 VORLAN 1SCF VECTORS
 methane: the LMOs

  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.6501
  H     0.63000000 +1   0.63000000 +1   0.63000000 +1                         0.1625
  H    -0.63000000 +1  -0.63000000 +1   0.63000000 +1                         0.1625
  H    -0.63000000 +1   0.63000000 +1  -0.63000000 +1                         0.1625
  H     0.63000000 +1  -0.63000000 +1  -0.63000000 +1                         0.1625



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


                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H4  =     5 atoms

PM6 VORLAN 1SCF SCFCRT=0.0001 EIGEN VECTORS(4,4)
 methane: the canonical orbitals



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -12.22726 KCAL/MOL =     -51.15887 KJ/MOL
          TOTAL ENERGY            =       -177.16757 EV
          ELECTRONIC ENERGY       =       -393.11310 EV
          CORE-CORE REPULSION     =        215.94553 EV
          DIPOLE                  =          0.00000 DEBYE
          NO. OF FILLED LEVELS    =          4
          MOLECULAR WEIGHT        =         16.043

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.78191
            H     4    H     5     1.78191
            H     2    H     4     1.26000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 VORLAN 1SCF SCFCRT=0.0001 EIGEN VECTORS(4,4)
 methane: the canonical orbitals

  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.6541
  H     0.63000000 +1   0.63000000 +1   0.63000000 +1                         0.1635
  H    -0.63000000 +1  -0.63000000 +1   0.63000000 +1                         0.1635
  H    -0.63000000 +1   0.63000000 +1  -0.63000000 +1                         0.1635
  H     0.63000000 +1  -0.63000000 +1  -0.63000000 +1                         0.1635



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


                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H4  =     5 atoms

PM6 VORLAN 1SCF SCFCRT=0.0001 MULLIK GRAPH
 methane: Mulliken populations and the graphics file from the canonical orbitals



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -12.22726 KCAL/MOL =     -51.15887 KJ/MOL
          TOTAL ENERGY            =       -177.16757 EV
          ELECTRONIC ENERGY       =       -393.11310 EV
          CORE-CORE REPULSION     =        215.94553 EV
          DIPOLE                  =          0.00000 DEBYE
          NO. OF FILLED LEVELS    =          4
          MOLECULAR WEIGHT        =         16.043

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.78191
            H     4    H     5     1.78191
            H     2    H     4     1.26000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 VORLAN 1SCF SCFCRT=0.0001 MULLIK GRAPH
 methane: Mulliken populations and the graphics file from the canonical orbitals

  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.6541
  H     0.63000000 +1   0.63000000 +1   0.63000000 +1                         0.1635
  H    -0.63000000 +1  -0.63000000 +1   0.63000000 +1                         0.1635
  H    -0.63000000 +1   0.63000000 +1  -0.63000000 +1                         0.1635
  H     0.63000000 +1  -0.63000000 +1  -0.63000000 +1                         0.1635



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
