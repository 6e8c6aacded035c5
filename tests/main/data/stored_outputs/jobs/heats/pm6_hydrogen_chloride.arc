

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H Cl  =     2 atoms

PM6 1SCF
 hydrogen_chloride, PM6 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -31.79244 KCAL/MOL =    -133.01955 KJ/MOL
          TOTAL ENERGY            =       -269.05147 EV
          ELECTRONIC ENERGY       =       -332.08207 EV
          CORE-CORE REPULSION     =         63.03060 EV
          DIPOLE                  =          1.46006 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         11.606988 EV
          HOMO LUMO ENERGIES (EV) =        -11.607  2.205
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
PM6 1SCF
 hydrogen_chloride, PM6 single point
 at the fixed geometry of molecules.txt
 Cl     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.2162
  H     0.00000000 +1   0.00000000 +1   1.27500000 +1                         0.2162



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
            ALPB_CL       CL        1.823239
            XFAC_CL       CL        0.332919
