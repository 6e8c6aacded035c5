

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H3  =     4 atoms

PM6 1SCF UHF GRAPHF
 Methyl radical, PM6 UHF formatted graphics file
  planar, C-H 1.08 Angstroms


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         28.51109 KCAL/MOL =     119.29040 KJ/MOL
          TOTAL ENERGY            =       -161.89467 EV
          ELECTRONIC ENERGY       =       -313.38406 EV
          CORE-CORE REPULSION     =        151.48939 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D3h
          (SZ)                    =          0.500000
          (S**2)                  =          0.754092
          NO. OF ALPHA ELECTRONS  =          4
          NO. OF BETA  ELECTRONS  =          3
          IONIZATION POTENTIAL    =         10.059724 EV
          ALPHA SOMO LUMO (EV)    =        -10.060  6.088
          BETA  SOMO LUMO (EV)    =        -13.993  0.790
          MOLECULAR WEIGHT        =         15.035
          COSMO AREA              =         53.77 SQUARE ANGSTROMS
          COSMO VOLUME            =         36.22 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.87061
            H     4    H     3     1.62000
            C     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF UHF GRAPHF
 Methyl radical, PM6 UHF formatted graphics file
  planar, C-H 1.08 Angstroms
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.4464
  H     1.08000000 +1   0.00000000 +1   0.00000000 +1                         0.1488
  H    -0.54000000 +1   0.93530700 +1   0.00000000 +1                         0.1488
  H    -0.54000000 +1  -0.93530700 +1   0.00000000 +1                         0.1488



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
