

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: Cl  =     1 atoms

PM6 1SCF CHARGE=-1
 chloride in the gas phase
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -60.23409 KCAL/MOL =    -252.01944 KJ/MOL
          TOTAL ENERGY            =       -256.77850 EV
          ELECTRONIC ENERGY       =       -256.77850 EV
          CORE-CORE REPULSION     =          0.00000 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       R3
          NO. OF FILLED LEVELS    =          4
          CHARGE ON SYSTEM        =         -1
          IONIZATION POTENTIAL    =          3.869126 EV
          HOMO LUMO ENERGIES (EV) =         -3.869107.997
          MOLECULAR WEIGHT        =         35.453
          COSMO AREA              =         52.81 SQUARE ANGSTROMS
          COSMO VOLUME            =         36.09 CUBIC ANGSTROMS
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF CHARGE=-1
 chloride in the gas phase
 x
 Cl     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -1.0000



                 Parameters used

      Parameter Type  Element    Parameter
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
            ALPB_CL       CL        1.823239
            XFAC_CL       CL        0.332919


                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: Cl  =     1 atoms

PM6 1SCF CHARGE=-1 EPS=78.4
 chloride in water: a point charge in its sphere (Born: -3.4453 EV)
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =       -140.54223 KCAL/MOL =    -588.02871 KJ/MOL
          TOTAL ENERGY            =       -260.26100 EV
          ELECTRONIC ENERGY       =        -89.61882 EV
          CORE-CORE REPULSION     =       -170.64218 EV
          DIELECTRIC ENERGY       =         -3.48249 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       R3
          NO. OF FILLED LEVELS    =          4
          CHARGE ON SYSTEM        =         -1
          IONIZATION POTENTIAL    =         10.832610 EV
          HOMO LUMO ENERGIES (EV) =        -10.833101.032
          MOLECULAR WEIGHT        =         35.453
          COSMO AREA              =         52.81 SQUARE ANGSTROMS
          COSMO VOLUME            =         36.09 CUBIC ANGSTROMS
          SCF CALCULATIONS        =          2
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF CHARGE=-1 EPS=78.4
 chloride in water: a point charge in its sphere (Born: -3.4453 EV)
 x
 Cl     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -1.0000



                 Parameters used

      Parameter Type  Element    Parameter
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
            ALPB_CL       CL        1.823239
            XFAC_CL       CL        0.332919
