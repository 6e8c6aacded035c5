

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H3  =     4 atoms

MNDO 1SCF RHF MECI
 methyl radical, MNDO
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         25.79268 KCAL/MOL =     107.91658 KJ/MOL
          TOTAL ENERGY            =       -169.28953 EV  STATE:   1 DOUBLET A2"
          ELECTRONIC ENERGY       =       -313.04002 EV
          CORE-CORE REPULSION     =        143.75049 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D3h
          NO. OF FILLED LEVELS    =          3
          AND NO. OF OPEN LEVELS  =          1
          CONFIGURATION INTERACTION WAS USED
          IONIZATION POTENTIAL    =          9.599046 EV
          HOMO (SOMO) LUMO (EV)   =      -14.263 ( -4.059)  4.971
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
MNDO 1SCF RHF MECI
 methyl radical, MNDO
 x
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0906
  H     1.08000000 +1   0.00000000 +1   0.00000000 +1                         0.0302
  H    -0.54000000 +1   0.93530700 +1   0.00000000 +1                         0.0302
  H    -0.54000000 +1  -0.93530700 +1   0.00000000 +1                         0.0302



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.906276
            BETAS         H        -6.989064
            ZS            H         1.331967
            ALP           H         2.544134
            GSS           H        12.848000
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
            USS           C       -52.279745
            UPP           C       -39.205558
            BETAS         C       -18.985044
            BETAP         C        -7.934122
            ZS            C         1.787537
            ZP            C         1.787537
            ALP           C         2.546380
            GSS           C        12.230000
            GSP           C        11.470000
            GPP           C        11.080000
            GP2           C         9.840000
            HSP           C         2.430000
            ALPB_H        C         0.000000
            XFAC_H        C         0.000000
            ALPB_C        C         0.000000
            XFAC_C        C         0.000000


                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H4  =     5 atoms


 MNDO 1SCF
 methane, no C.I.


    GEOMETRY OPTIMISED USING EIGENVECTOR FOLLOWING (EF).
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -12.28798 KCAL/MOL =     -51.41291 KJ/MOL
          TOTAL ENERGY            =       -177.17020 EV
          ELECTRONIC ENERGY       =       -394.16891 EV
          CORE-CORE REPULSION     =        216.99871 EV
          GRADIENT NORM           =          0.67297
          DIPOLE                  =          0.00372 DEBYE    POINT GROUP:       Td
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         13.672305 EV
          HOMO LUMO ENERGIES (EV) =        -13.672  6.013
          MOLECULAR WEIGHT        =         16.043
          COSMO AREA              =         54.85 SQUARE ANGSTROMS
          COSMO VOLUME            =         37.08 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     4    H     2     1.77149
            H     3    H     5     1.77089
            H     2    H     3     1.25220
          SCF CALCULATIONS        =          6
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE

 MNDO 1SCF
 methane, no C.I.
 XX     0.00000000 +0   0.00000000 +0   0.00000000 +0
  C     0.00062149 +1  -0.00004307 +1   0.00000242 +1                        -0.6551
  H     1.08474167 +1   0.00013079 +1  -0.00001372 +1                         0.1638
  H    -0.36187600 +1   1.02257179 +1  -0.00002014 +1                         0.1638
  H    -0.36201510 +1  -0.51129598 +1   0.88514993 +1                         0.1638
  H    -0.36199600 +1  -0.51125793 +1  -0.88512442 +1                         0.1637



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
