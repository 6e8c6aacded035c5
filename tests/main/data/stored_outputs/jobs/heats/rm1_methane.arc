

                     SUMMARY OF RM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H4  =     5 atoms

RM1 1SCF
 methane, RM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -13.87953 KCAL/MOL =     -58.07195 KJ/MOL
          TOTAL ENERGY            =       -182.75986 EV
          ELECTRONIC ENERGY       =       -391.38243 EV
          CORE-CORE REPULSION     =        208.62258 EV
          DIPOLE                  =          0.00001 DEBYE    POINT GROUP:       Td
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         13.212212 EV
          HOMO LUMO ENERGIES (EV) =        -13.212  4.855
          MOLECULAR WEIGHT        =         16.043
          COSMO AREA              =         54.87 SQUARE ANGSTROMS
          COSMO VOLUME            =         37.11 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     4    H     3     1.77996
            H     5    H     2     1.77996
            H     2    H     3     1.25862
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
RM1 1SCF
 methane, RM1 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.2270
  H     0.00000000 +1   0.00000000 +1   1.09000000 +1                         0.0567
  H    -1.02766200 +1   0.00000000 +1  -0.36333300 +1                         0.0567
  H     0.51383100 +1   0.88998100 +1  -0.36333300 +1                         0.0567
  H     0.51383100 +1  -0.88998100 +1  -0.36333300 +1                         0.0567



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.960677
            BETAS         H        -5.765445
            ZS            H         1.082674
            ALP           H         3.068360
            GSS           H        13.983213
            FN11          H         0.102889
            FN21          H         5.901723
            FN31          H         1.175012
            FN12          H         0.064575
            FN22          H         6.417857
            FN32          H         1.938445
            FN13          H        -0.035674
            FN23          H         2.804731
            FN33          H         1.636552
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
            USS           C       -51.725560
            UPP           C       -39.407289
            BETAS         C       -15.459324
            BETAP         C        -8.236086
            ZS            C         1.850188
            ZP            C         1.768301
            ALP           C         2.792821
            GSS           C        13.053124
            GSP           C        11.334794
            GPP           C        10.951137
            GP2           C         9.723951
            HSP           C         1.552151
            FN11          C         0.074623
            FN21          C         5.739216
            FN31          C         1.043970
            FN12          C         0.011770
            FN22          C         6.924017
            FN32          C         1.661596
            FN13          C         0.037207
            FN23          C         6.261589
            FN33          C         1.631587
            FN14          C        -0.002707
            FN24          C         9.000037
            FN34          C         2.795579
            ALPB_H        C         0.000000
            XFAC_H        C         0.000000
            ALPB_C        C         0.000000
            XFAC_C        C         0.000000
