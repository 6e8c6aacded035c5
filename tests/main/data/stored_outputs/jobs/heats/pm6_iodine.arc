

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: I2  =     2 atoms

PM6 1SCF
 iodine, PM6 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         17.14858 KCAL/MOL =      71.74966 KJ/MOL
          TOTAL ENERGY            =       -497.72688 EV
          ELECTRONIC ENERGY       =       -712.96780 EV
          CORE-CORE REPULSION     =        215.24092 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =          9.840437 EV
          HOMO LUMO ENERGIES (EV) =         -9.840 -3.876
          MOLECULAR WEIGHT        =        253.800
          COSMO AREA              =        105.24 SQUARE ANGSTROMS
          COSMO VOLUME            =         93.39 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            I     2    I     1     2.66600
            I     2    I     1     0.00000
            I     1    I     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF
 iodine, PM6 single point
 at the fixed geometry of molecules.txt
  I     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0000
  I     0.00000000 +1   0.00000000 +1   2.66600000 +1                         0.0000



                 Parameters used

      Parameter Type  Element    Parameter
            USS           I       -59.973232
            UPP           I       -56.459835
            UDD           I       -28.822603
            BETAS         I       -30.522481
            BETAP         I        -5.942120
            BETAD         I        -7.676107
            ZS            I         4.498653
            ZP            I         1.917072
            ZD            I         1.875175
            ZSN           I         9.135244
            ZPN           I         6.888191
            ZDN           I         3.791523
            GSS           I         7.234759
            GSP           I         9.154406
            GPP           I         9.877466
            GP2           I         8.035916
            HSP           I         5.004215
            FN11          I        -0.035519
            FN21          I         1.744389
            FN31          I         1.223844
            ALPB_I        I         1.519925
            XFAC_I        I         0.510542
