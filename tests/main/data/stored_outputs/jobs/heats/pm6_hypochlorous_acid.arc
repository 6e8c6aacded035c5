

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H O Cl  =     3 atoms

PM6 1SCF
 hypochlorous_acid, PM6 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -17.45775 KCAL/MOL =     -73.04323 KJ/MOL
          TOTAL ENERGY            =       -558.13980 EV
          ELECTRONIC ENERGY       =       -955.81661 EV
          CORE-CORE REPULSION     =        397.67681 EV
          DIPOLE                  =          1.63870 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         10.420230 EV
          HOMO LUMO ENERGIES (EV) =        -10.420 -1.143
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
PM6 1SCF
 hypochlorous_acid, PM6 single point
 at the fixed geometry of molecules.txt
  O     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.3974
 Cl     0.00000000 +1   0.00000000 +1   1.69000000 +1                         0.1004
  H    -0.95188900 +1   0.00000000 +1  -0.21102900 +1                         0.2971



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
            USS           O       -91.678761
            UPP           O       -70.460949
            BETAS         O       -65.635137
            BETAP         O       -21.622604
            ZS            O         5.421751
            ZP            O         2.270960
            GSS           O        11.304042
            GSP           O        15.807424
            GPP           O        13.618205
            GP2           O        10.332765
            HSP           O         5.010801
            FN11          O        -0.017771
            FN21          O         3.058310
            FN31          O         1.896435
            ALPB_H        O         1.260942
            XFAC_H        O         0.192295
            ALPB_O        O         2.623998
            XFAC_O        O         0.535112
            USS           CL      -61.389930
            UPP           CL      -54.482801
            UDD           CL      -38.258155
            BETAS         CL       -2.367988
            BETAP         CL      -13.802139
            BETAD         CL       -4.037751
            ZS            CL        2.637050
            ZP            CL        2.118146
            ZD            CL        1.324033
            ZSN           CL        0.956297
            ZPN           CL        2.464067
            ZDN           CL        6.410325
            GSS           CL       11.142654
            GSP           CL        7.487881
            GPP           CL        9.551886
            GP2           CL        8.128436
            HSP           CL        5.004267
            FN11          CL       -0.013213
            FN21          CL        3.687022
            FN31          CL        2.544635
            ALPB_H        CL        2.402886
            XFAC_H        CL        0.754831
            ALPB_O        CL        2.323236
            XFAC_O        CL        0.585510
            ALPB_CL       CL        1.823239
            XFAC_CL       CL        0.332919
