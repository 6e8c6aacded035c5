

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H3  =     4 atoms

PM6 1SCF UHF
 methyl radical, UHF doublet
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         28.51092 KCAL/MOL =     119.28970 KJ/MOL
          TOTAL ENERGY            =       -161.89468 EV
          ELECTRONIC ENERGY       =       -313.38452 EV
          CORE-CORE REPULSION     =        151.48984 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D3h
          (SZ)                    =          0.500000
          (S**2)                  =          0.754092
          NO. OF ALPHA ELECTRONS  =          4
          NO. OF BETA  ELECTRONS  =          3
          IONIZATION POTENTIAL    =         10.059735 EV
          ALPHA SOMO LUMO (EV)    =        -10.060  6.088
          BETA  SOMO LUMO (EV)    =        -13.993  0.790
          MOLECULAR WEIGHT        =         15.035
          COSMO AREA              =         53.77 SQUARE ANGSTROMS
          COSMO VOLUME            =         36.22 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.87061
            H     4    H     2     1.61999
            C     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF UHF
 methyl radical, UHF doublet
 x
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.4464
  H     1.08000000 +1   0.00000000 +1   0.00000000 +1                         0.1488
  H    -0.54000000 +1   0.93530000 +1   0.00000000 +1                         0.1488
  H    -0.54000000 +1  -0.93530000 +1   0.00000000 +1                         0.1488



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

           Empirical Formula: C H3  =     4 atoms

PM6 1SCF RHF
 methyl radical, RHF half-electron doublet
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         28.92556 KCAL/MOL =     121.02452 KJ/MOL
          TOTAL ENERGY            =       -161.87670 EV  STATE:   1 DOUBLET A2"
          ELECTRONIC ENERGY       =       -313.36654 EV
          CORE-CORE REPULSION     =        151.48984 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D3h
          NO. OF FILLED LEVELS    =          3
          AND NO. OF OPEN LEVELS  =          1
          CONFIGURATION INTERACTION WAS USED
          IONIZATION POTENTIAL    =         10.023750 EV
          HOMO (SOMO) LUMO (EV)   =      -14.161 ( -4.635)  6.202
          MOLECULAR WEIGHT        =         15.035
          COSMO AREA              =         53.77 SQUARE ANGSTROMS
          COSMO VOLUME            =         36.22 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.87061
            H     4    H     2     1.61999
            C     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF RHF
 methyl radical, RHF half-electron doublet
 x
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.4467
  H     1.08000000 +1   0.00000000 +1   0.00000000 +1                         0.1489
  H    -0.54000000 +1   0.93530000 +1   0.00000000 +1                         0.1489
  H    -0.54000000 +1  -0.93530000 +1   0.00000000 +1                         0.1489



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

           Empirical Formula: O2  =     2 atoms

PM6 1SCF UHF TRIPLET
 oxygen molecule, UHF triplet
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -9.47774 KCAL/MOL =     -39.65487 KJ/MOL
          TOTAL ENERGY            =       -579.83088 EV
          ELECTRONIC ENERGY       =       -887.81541 EV
          CORE-CORE REPULSION     =        307.98453 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          (SZ)                    =          1.000000
          (S**2)                  =          2.002534
          NO. OF ALPHA ELECTRONS  =          7
          NO. OF BETA  ELECTRONS  =          5
          IONIZATION POTENTIAL    =         11.440194 EV
          ALPHA SOMO LUMO (EV)    =        -11.440  0.868
          BETA  SOMO LUMO (EV)    =        -14.246  0.093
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
PM6 1SCF UHF TRIPLET
 oxygen molecule, UHF triplet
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
