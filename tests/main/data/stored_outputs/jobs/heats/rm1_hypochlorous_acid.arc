

                     SUMMARY OF RM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H O Cl  =     3 atoms

RM1 1SCF
 hypochlorous_acid, RM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -20.70769 KCAL/MOL =     -86.64100 KJ/MOL
          TOTAL ENERGY            =       -713.46831 EV
          ELECTRONIC ENERGY       =      -1138.08111 EV
          CORE-CORE REPULSION     =        424.61280 EV
          DIPOLE                  =          1.63552 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         11.222155 EV
          HOMO LUMO ENERGIES (EV) =        -11.222 -0.486
          MOLECULAR WEIGHT        =         52.460
          COSMO AREA              =         67.41 SQUARE ANGSTROMS
          COSMO VOLUME            =         49.37 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3   Cl     2     2.12603
            O     1    H     3     0.75666
            O     1   Cl     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
RM1 1SCF
 hypochlorous_acid, RM1 single point
 at the fixed geometry of molecules.txt
  O     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.1644
 Cl     0.00000000 +1   0.00000000 +1   1.69000000 +1                        -0.0506
  H    -0.95188900 +1   0.00000000 +1  -0.21102900 +1                         0.2150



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
            ALPB_H        O         0.000000
            XFAC_H        O         0.000000
            ALPB_O        O         0.000000
            XFAC_O        O         0.000000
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
            ALPB_O        CL        0.000000
            XFAC_O        CL        0.000000
            ALPB_CL       CL        0.000000
            XFAC_CL       CL        0.000000
