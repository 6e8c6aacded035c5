

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H4 N Cl  =     6 atoms

PM6 VORLAN 1SCF CUTOF2=12 CUTOF1=30
 ammonium and chloride 40 A apart: a far pair of ions



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         87.92789 KCAL/MOL =     367.89028 KJ/MOL
          TOTAL ENERGY            =       -484.23044 EV
          ELECTRONIC ENERGY       =       -758.04987 EV
          CORE-CORE REPULSION     =        273.81943 EV
          DIPOLE                  =        192.12489 DEBYE
          NO. OF FILLED LEVELS    =          8
          MOLECULAR WEIGHT        =         53.492

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
           Cl     6    H     3    40.63977
            H     2    H     5     1.78191
            H     4    H     3     1.78148
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 VORLAN 1SCF CUTOF2=12 CUTOF1=30
 ammonium and chloride 40 A apart: a far pair of ions

  N     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.2012
  H     0.63000000 +1   0.63000000 +1   0.63000000 +1                         0.3007
  H    -0.63000000 +1  -0.63000000 +1   0.63000000 +1                         0.2999
  H    -0.63000000 +1   0.63000000 +1  -0.63000000 +1                         0.2999
  H     0.63000000 +1  -0.63000000 +1  -0.63000000 +1                         0.3006
 Cl    40.00000000 +1   0.00000000 +1   0.00000000 +1                        -1.0000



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
            USS           N       -57.784823
            UPP           N       -49.893036
            BETAS         N       -17.979377
            BETAP         N       -15.055017
            ZS            N         2.380406
            ZP            N         1.999246
            GSS           N        12.357026
            GSP           N         9.636190
            GPP           N        12.570756
            GP2           N        10.576425
            HSP           N         2.871545
            FN11          N        -0.001436
            FN21          N         0.495196
            FN31          N         1.704857
            ALPB_H        N         0.969406
            XFAC_H        N         0.175506
            ALPB_N        N         2.574502
            XFAC_N        N         0.675313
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
            ALPB_N        CL        2.172134
            XFAC_N        CL        0.520745
            ALPB_CL       CL        1.823239
            XFAC_CL       CL        0.332919
