

                     SUMMARY OF RM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H Br  =     2 atoms

RM1 1SCF
 hydrogen_bromide, RM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -2.55458 KCAL/MOL =     -10.68836 KJ/MOL
          TOTAL ENERGY            =       -372.60680 EV
          ELECTRONIC ENERGY       =       -434.36557 EV
          CORE-CORE REPULSION     =         61.75878 EV
          DIPOLE                  =          0.85034 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         11.209912 EV
          HOMO LUMO ENERGIES (EV) =        -11.210  0.568
          MOLECULAR WEIGHT        =         80.912
          COSMO AREA              =         60.18 SQUARE ANGSTROMS
          COSMO VOLUME            =         43.66 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     2   Br     1     1.41400
            H     2   Br     1     0.00000
           Br     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
RM1 1SCF
 hydrogen_bromide, RM1 single point
 at the fixed geometry of molecules.txt
 Br     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.1181
  H     0.00000000 +1   0.00000000 +1   1.41400000 +1                         0.1181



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
            USS           BR     -113.483982
            UPP           BR      -76.187200
            BETAS         BR       -1.341398
            BETAP         BR       -8.202260
            ZS            BR        5.731572
            ZP            BR        2.031476
            ALP           BR        2.867105
            GSS           BR       17.115631
            GSP           BR       15.624192
            GPP           BR       10.735463
            GP2           BR        8.860562
            HSP           BR        2.235128
            FN11          BR        0.986899
            FN21          BR        4.284842
            FN31          BR        2.000197
            FN12          BR       -0.927312
            FN22          BR        4.540059
            FN32          BR        2.016177
            ALPB_H        BR        0.000000
            XFAC_H        BR        0.000000
            ALPB_BR       BR        0.000000
            XFAC_BR       BR        0.000000
