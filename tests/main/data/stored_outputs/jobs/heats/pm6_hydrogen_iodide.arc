

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H I  =     2 atoms

PM6 1SCF
 hydrogen_iodide, PM6 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =          2.25264 KCAL/MOL =       9.42504 KJ/MOL
          TOTAL ENERGY            =       -262.64389 EV
          ELECTRONIC ENERGY       =       -311.39005 EV
          CORE-CORE REPULSION     =         48.74616 EV
          DIPOLE                  =          1.00659 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         10.201644 EV
          HOMO LUMO ENERGIES (EV) =        -10.202  0.617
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
PM6 1SCF
 hydrogen_iodide, PM6 single point
 at the fixed geometry of molecules.txt
  I     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.1655
  H     0.00000000 +1   0.00000000 +1   1.60900000 +1                         0.1655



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
            ALPB_H        I         2.139913
            XFAC_H        I         0.981898
            ALPB_I        I         1.519925
            XFAC_I        I         0.510542
