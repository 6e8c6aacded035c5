

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H I  =     2 atoms

AM1 1SCF
 hydrogen_iodide, AM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =          8.05034 KCAL/MOL =      33.68263 KJ/MOL
          TOTAL ENERGY            =       -361.27750 EV
          ELECTRONIC ENERGY       =       -415.95324 EV
          CORE-CORE REPULSION     =         54.67574 EV
          DIPOLE                  =          1.29693 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         10.890750 EV
          HOMO LUMO ENERGIES (EV) =        -10.891  0.538
          MOLECULAR WEIGHT        =        127.908
          COSMO AREA              =         69.25 SQUARE ANGSTROMS
          COSMO VOLUME            =         53.85 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     2    I     1     1.60900
            H     2    I     1     0.00000
            I     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF
 hydrogen_iodide, AM1 single point
 at the fixed geometry of molecules.txt
  I     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.0043
  H     0.00000000 +1   0.00000000 +1   1.60900000 +1                        -0.0043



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
            USS           I      -103.589663
            UPP           I       -74.429997
            BETAS         I        -8.443327
            BETAP         I        -6.323405
            ZS            I         2.102858
            ZP            I         2.161153
            ALP           I         2.299424
            GSS           I        15.040449
            GSP           I        13.056558
            GPP           I        11.147784
            GP2           I         9.914091
            HSP           I         2.456382
            FN11          I         0.004361
            FN21          I         2.300000
            FN31          I         1.800000
            FN12          I         0.015706
            FN22          I         3.000000
            FN32          I         2.240000
            ALPB_H        I         0.000000
            XFAC_H        I         0.000000
            ALPB_I        I         0.000000
            XFAC_I        I         0.000000
