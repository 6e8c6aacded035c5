

                     SUMMARY OF RM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C O  =     2 atoms

RM1 1SCF
 carbon_monoxide, RM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -13.73167 KCAL/MOL =     -57.45332 KJ/MOL
          TOTAL ENERGY            =       -440.49638 EV
          ELECTRONIC ENERGY       =       -680.65015 EV
          CORE-CORE REPULSION     =        240.15376 EV
          DIPOLE                  =          0.14319 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          5
          IONIZATION POTENTIAL    =         12.985029 EV
          HOMO LUMO ENERGIES (EV) =        -12.985  1.551
          MOLECULAR WEIGHT        =         28.010
          COSMO AREA              =         57.61 SQUARE ANGSTROMS
          COSMO VOLUME            =         40.11 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            O     2    C     1     1.12800
            O     2    C     1     0.00000
            C     1    O     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
RM1 1SCF
 carbon_monoxide, RM1 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.1845
  O     0.00000000 +1   0.00000000 +1   1.12800000 +1                        -0.1845



                 Parameters used

      Parameter Type  Element    Parameter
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
            ALPB_C        C         0.000000
            XFAC_C        C         0.000000
            USS           O       -96.949481
            UPP           O       -77.890930
            BETAS         O       -29.851012
            BETAP         O       -29.151013
            ZS            O         3.179369
            ZP            O         2.553619
            ALP           O         4.171967
            GSS           O        14.002428
            GSP           O        14.956250
            GPP           O        14.145151
            GP2           O        12.703255
            HSP           O         3.932172
            FN11          O         0.230935
            FN21          O         5.218287
            FN31          O         0.903636
            FN12          O         0.058599
            FN22          O         7.429329
            FN32          O         1.517546
            ALPB_C        O         0.000000
            XFAC_C        O         0.000000
            ALPB_O        O         0.000000
            XFAC_O        O         0.000000
