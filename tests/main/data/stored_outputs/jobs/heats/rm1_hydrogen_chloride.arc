

                     SUMMARY OF RM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H Cl  =     2 atoms

RM1 1SCF
 hydrogen_chloride, RM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -23.91261 KCAL/MOL =    -100.05034 KJ/MOL
          TOTAL ENERGY            =       -398.98421 EV
          ELECTRONIC ENERGY       =       -464.44897 EV
          CORE-CORE REPULSION     =         65.46476 EV
          DIPOLE                  =          1.50811 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         12.024918 EV
          HOMO LUMO ENERGIES (EV) =        -12.025  1.042
          MOLECULAR WEIGHT        =         36.461
          COSMO AREA              =         54.51 SQUARE ANGSTROMS
          COSMO VOLUME            =         37.56 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     2   Cl     1     1.27500
            H     2   Cl     1     0.00000
           Cl     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
RM1 1SCF
 hydrogen_chloride, RM1 single point
 at the fixed geometry of molecules.txt
 Cl     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.2092
  H     0.00000000 +1   0.00000000 +1   1.27500000 +1                         0.2092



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
            USS           CL     -118.473069
            UPP           CL      -76.353303
            BETAS         CL      -19.924304
            BETAP         CL      -11.529352
            ZS            CL        3.864911
            ZP            CL        1.895931
            ALP           CL        3.693588
            GSS           CL       15.360231
            GSP           CL       13.306712
            GPP           CL       12.565026
            GP2           CL        9.663971
            HSP           CL        1.764899
            FN11          CL        0.129471
            FN21          CL        2.977244
            FN31          CL        1.467498
            FN12          CL        0.002889
            FN22          CL        7.098276
            FN32          CL        2.500027
            ALPB_H        CL        0.000000
            XFAC_H        CL        0.000000
            ALPB_CL       CL        0.000000
            XFAC_CL       CL        0.000000
