

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C2 H6 O  =     9 atoms

PM6 1SCF PULAY PL
 ethanol, Pulay converger
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -53.27719 KCAL/MOL =    -222.91174 KJ/MOL
          TOTAL ENERGY            =       -618.28232 EV
          ELECTRONIC ENERGY       =      -1751.32285 EV
          CORE-CORE REPULSION     =       1133.04053 EV
          DIPOLE                  =          1.96935 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =         10
          IONIZATION POTENTIAL    =         10.358708 EV
          HOMO LUMO ENERGIES (EV) =        -10.359  2.825
          MOLECULAR WEIGHT        =         46.068
          COSMO AREA              =         87.62 SQUARE ANGSTROMS
          COSMO VOLUME            =         69.16 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     9    H     5     3.92748
            H     4    H     7     2.70145
            H     8    O     3     1.66341
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF PULAY PL
 ethanol, Pulay converger
 x
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.4928
  C     1.52000000 +1   0.00000000 +1   0.00000000 +1                         0.0441
  O     2.02000000 +1   1.34000000 +1   0.00000000 +1                        -0.5508
  H    -0.39000000 +1   1.02000000 +1   0.00000000 +1                         0.1817
  H    -0.39000000 +1  -0.51000000 +1   0.89000000 +1                         0.1566
  H    -0.39000000 +1  -0.51000000 +1  -0.89000000 +1                         0.1566
  H     1.90000000 +1  -0.52000000 +1   0.89000000 +1                         0.1011
  H     1.90000000 +1  -0.52000000 +1  -0.89000000 +1                         0.1011
  H     2.98000000 +1   1.30000000 +1   0.00000000 +1                         0.3024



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

           Empirical Formula: O2  =     2 atoms

PM6 1SCF UHF TRIPLET PULAY PL
 oxygen molecule, UHF triplet with the Pulay converger
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -9.47818 KCAL/MOL =     -39.65672 KJ/MOL
          TOTAL ENERGY            =       -579.83090 EV
          ELECTRONIC ENERGY       =       -887.81543 EV
          CORE-CORE REPULSION     =        307.98453 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          (SZ)                    =          1.000000
          (S**2)                  =          2.002421
          NO. OF ALPHA ELECTRONS  =          7
          NO. OF BETA  ELECTRONS  =          5
          IONIZATION POTENTIAL    =         11.440614 EV
          ALPHA SOMO LUMO (EV)    =        -11.441  0.869
          BETA  SOMO LUMO (EV)    =        -14.247  0.092
          MOLECULAR WEIGHT        =         31.998
          COSMO AREA              =         50.14 SQUARE ANGSTROMS
          COSMO VOLUME            =         32.17 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            O     2    O     1     1.21000
            O     2    O     1     0.00000
            O     1    O     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF UHF TRIPLET PULAY PL
 oxygen molecule, UHF triplet with the Pulay converger
 x
  O     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0000
  O     1.21000000 +1   0.00000000 +1   0.00000000 +1                         0.0000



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


                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C2 H6 O  =     9 atoms

PM6 1SCF ITRY=14 PL
 ethanol, every converger forced on early
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -53.27720 KCAL/MOL =    -222.91181 KJ/MOL
          TOTAL ENERGY            =       -618.28232 EV
          ELECTRONIC ENERGY       =      -1751.32285 EV
          CORE-CORE REPULSION     =       1133.04053 EV
          DIPOLE                  =          1.96910 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =         10
          IONIZATION POTENTIAL    =         10.358694 EV
          HOMO LUMO ENERGIES (EV) =        -10.359  2.825
          MOLECULAR WEIGHT        =         46.068
          COSMO AREA              =         87.62 SQUARE ANGSTROMS
          COSMO VOLUME            =         69.16 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     9    H     5     3.92748
            H     4    H     7     2.70145
            H     8    O     3     1.66341
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF ITRY=14 PL
 ethanol, every converger forced on early
 x
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.4928
  C     1.52000000 +1   0.00000000 +1   0.00000000 +1                         0.0441
  O     2.02000000 +1   1.34000000 +1   0.00000000 +1                        -0.5507
  H    -0.39000000 +1   1.02000000 +1   0.00000000 +1                         0.1817
  H    -0.39000000 +1  -0.51000000 +1   0.89000000 +1                         0.1566
  H    -0.39000000 +1  -0.51000000 +1  -0.89000000 +1                         0.1566
  H     1.90000000 +1  -0.52000000 +1   0.89000000 +1                         0.1010
  H     1.90000000 +1  -0.52000000 +1  -0.89000000 +1                         0.1010
  H     2.98000000 +1   1.30000000 +1   0.00000000 +1                         0.3024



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

           Empirical Formula: O2  =     2 atoms

PM6 1SCF UHF TRIPLET ITRY=14 PL
 oxygen molecule, UHF triplet, every converger forced on early
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -9.47818 KCAL/MOL =     -39.65672 KJ/MOL
          TOTAL ENERGY            =       -579.83090 EV
          ELECTRONIC ENERGY       =       -887.81543 EV
          CORE-CORE REPULSION     =        307.98453 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          (SZ)                    =          1.000000
          (S**2)                  =          2.002422
          NO. OF ALPHA ELECTRONS  =          7
          NO. OF BETA  ELECTRONS  =          5
          IONIZATION POTENTIAL    =         11.440594 EV
          ALPHA SOMO LUMO (EV)    =        -11.441  0.869
          BETA  SOMO LUMO (EV)    =        -14.247  0.092
          MOLECULAR WEIGHT        =         31.998
          COSMO AREA              =         50.14 SQUARE ANGSTROMS
          COSMO VOLUME            =         32.17 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            O     2    O     1     1.21000
            O     2    O     1     0.00000
            O     1    O     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF UHF TRIPLET ITRY=14 PL
 oxygen molecule, UHF triplet, every converger forced on early
 x
  O     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0000
  O     1.21000000 +1   0.00000000 +1   0.00000000 +1                         0.0000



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


                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 O  =     3 atoms

PM6 PULAY GNORM=1
 water, optimised with the Pulay converger
 x


    GEOMETRY OPTIMISED USING EIGENVECTOR FOLLOWING (EF).
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -54.30624 KCAL/MOL =    -227.21729 KJ/MOL
          TOTAL ENERGY            =       -319.07752 EV
          ELECTRONIC ENERGY       =       -458.44639 EV
          CORE-CORE REPULSION     =        139.36887 EV
          GRADIENT NORM           =          0.42018
          DIPOLE                  =          2.06741 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         11.908266 EV
          HOMO LUMO ENERGIES (EV) =        -11.908  4.072
          MOLECULAR WEIGHT        =         18.015
          COSMO AREA              =         42.44 SQUARE ANGSTROMS
          COSMO VOLUME            =         25.16 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.53024
            O     1    H     2     0.56045
            O     1    H     2     0.00000
          SCF CALCULATIONS        =          5
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 PULAY GNORM=1
 water, optimised with the Pulay converger
 x
  O     0.00564217 +1   0.00730396 +1  -0.00000000 +1                        -0.6187
  H     0.95358017 +1  -0.01816977 +1   0.00000000 +1                         0.3093
  H    -0.25605951 +1   0.91906954 +1   0.00000000 +1                         0.3094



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
