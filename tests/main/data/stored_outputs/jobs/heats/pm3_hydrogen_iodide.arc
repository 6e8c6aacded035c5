

                     SUMMARY OF PM3 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H I  =     2 atoms

PM3 1SCF
 hydrogen_iodide, PM3 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         30.33334 KCAL/MOL =     126.91469 KJ/MOL
          TOTAL ENERGY            =       -303.43991 EV
          ELECTRONIC ENERGY       =       -358.51743 EV
          CORE-CORE REPULSION     =         55.07752 EV
          DIPOLE                  =          0.83182 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         10.018409 EV
          HOMO LUMO ENERGIES (EV) =        -10.018 -0.760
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
PM3 1SCF
 hydrogen_iodide, PM3 single point
 at the fixed geometry of molecules.txt
  I     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0874
  H     0.00000000 +1   0.00000000 +1   1.60900000 +1                         0.0874



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -13.073321
            BETAS         H        -5.626512
            ZS            H         0.967807
            ALP           H         3.356386
            GSS           H        14.794208
            FN11          H         1.128750
            FN21          H         5.096282
            FN31          H         1.537465
            FN12          H        -1.060329
            FN22          H         6.003788
            FN32          H         1.570189
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
            USS           I       -96.454037
            UPP           I       -61.091582
            BETAS         I       -14.494234
            BETAP         I        -5.894703
            ZS            I         7.001013
            ZP            I         2.454354
            ALP           I         1.990185
            GSS           I        13.631943
            GSP           I        14.990406
            GPP           I         7.288330
            GP2           I         5.966407
            HSP           I         2.630035
            FN11          I        -0.131481
            FN21          I         5.206417
            FN31          I         1.748824
            FN12          I        -0.036897
            FN22          I         6.010117
            FN32          I         2.710373
            ALPB_H        I         0.000000
            XFAC_H        I         0.000000
            ALPB_I        I         0.000000
            XFAC_I        I         0.000000
