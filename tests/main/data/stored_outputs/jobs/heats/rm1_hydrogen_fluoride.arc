

                     SUMMARY OF RM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H F  =     2 atoms

RM1 1SCF
 hydrogen_fluoride, RM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -67.78628 KCAL/MOL =    -283.61778 KJ/MOL
          TOTAL ENERGY            =       -502.57438 EV
          ELECTRONIC ENERGY       =       -587.38019 EV
          CORE-CORE REPULSION     =         84.80581 EV
          DIPOLE                  =          1.80481 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         15.624112 EV
          HOMO LUMO ENERGIES (EV) =        -15.624  5.336
          MOLECULAR WEIGHT        =         20.006
          COSMO AREA              =         39.47 SQUARE ANGSTROMS
          COSMO VOLUME            =         23.02 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     2    F     1     0.91700
            H     2    F     1     0.00000
            F     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
RM1 1SCF
 hydrogen_fluoride, RM1 single point
 at the fixed geometry of molecules.txt
  F     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.3024
  H     0.00000000 +1   0.00000000 +1   0.91700000 +1                         0.3024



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
            USS           F      -134.183696
            UPP           F      -107.846609
            BETAS         F       -70.000005
            BETAP         F       -32.679827
            ZS            F         4.403379
            ZP            F         2.648416
            ALP           F         6.000001
            GSS           F        16.720913
            GSP           F        16.761426
            GPP           F        15.225810
            GP2           F        14.865787
            HSP           F         1.997662
            FN11          F         0.403020
            FN21          F         7.204420
            FN31          F         0.816530
            FN12          F         0.070858
            FN22          F         9.000016
            FN32          F         1.438024
            ALPB_H        F         0.000000
            XFAC_H        F         0.000000
            ALPB_F        F         0.000000
            XFAC_F        F         0.000000
