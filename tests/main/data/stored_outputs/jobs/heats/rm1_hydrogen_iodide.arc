

                     SUMMARY OF RM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H I  =     2 atoms

RM1 1SCF
 hydrogen_iodide, RM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         25.74348 KCAL/MOL =     107.71072 KJ/MOL
          TOTAL ENERGY            =       -262.70354 EV
          ELECTRONIC ENERGY       =       -319.77567 EV
          CORE-CORE REPULSION     =         57.07213 EV
          DIPOLE                  =          1.40325 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =          9.938666 EV
          HOMO LUMO ENERGIES (EV) =         -9.939 -0.045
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
RM1 1SCF
 hydrogen_iodide, RM1 single point
 at the fixed geometry of molecules.txt
  I     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0180
  H     0.00000000 +1   0.00000000 +1   1.60900000 +1                         0.0180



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
            USS           I       -74.899978
            UPP           I       -51.410238
            BETAS         I        -4.193162
            BETAP         I        -4.400384
            ZS            I         2.530038
            ZP            I         2.317387
            ALP           I         2.141571
            GSS           I        19.999741
            GSP           I         7.689577
            GPP           I         7.304883
            GP2           I         6.854246
            HSP           I         1.416029
            FN11          I        -0.081477
            FN21          I         1.560651
            FN31          I         2.000021
            FN12          I         0.059150
            FN22          I         5.761113
            FN32          I         2.204888
            ALPB_H        I         0.000000
            XFAC_H        I         0.000000
            ALPB_I        I         0.000000
            XFAC_I        I         0.000000
