

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H Cl  =     2 atoms

AM1 1SCF
 hydrogen_chloride, AM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -24.59044 KCAL/MOL =    -102.88642 KJ/MOL
          TOTAL ENERGY            =       -388.17769 EV
          ELECTRONIC ENERGY       =       -453.65063 EV
          CORE-CORE REPULSION     =         65.47295 EV
          DIPOLE                  =          1.36969 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         12.342094 EV
          HOMO LUMO ENERGIES (EV) =        -12.342  1.909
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
AM1 1SCF
 hydrogen_chloride, AM1 single point
 at the fixed geometry of molecules.txt
 Cl     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.1660
  H     0.00000000 +1   0.00000000 +1   1.27500000 +1                         0.1660



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.396427
            BETAS         H        -6.173787
            ZS            H         1.188078
            ALP           H         2.882324
            GSS           H        12.848000
            FN11          H         0.122796
            FN21          H         5.000000
            FN31          H         1.200000
            FN12          H         0.005090
            FN22          H         5.000000
            FN32          H         1.800000
            FN13          H        -0.018336
            FN23          H         2.000000
            FN33          H         2.100000
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
            USS           CL     -111.613948
            UPP           CL      -76.640107
            BETAS         CL      -24.594670
            BETAP         CL      -14.637216
            ZS            CL        3.631376
            ZP            CL        2.076799
            ALP           CL        2.919368
            GSS           CL       15.030000
            GSP           CL       13.160000
            GPP           CL       11.300000
            GP2           CL        9.970000
            HSP           CL        2.420000
            FN11          CL        0.094243
            FN21          CL        4.000000
            FN31          CL        1.300000
            FN12          CL        0.027168
            FN22          CL        4.000000
            FN32          CL        2.100000
            ALPB_H        CL        0.000000
            XFAC_H        CL        0.000000
            ALPB_CL       CL        0.000000
            XFAC_CL       CL        0.000000
