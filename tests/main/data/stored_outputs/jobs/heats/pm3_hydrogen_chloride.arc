

                     SUMMARY OF PM3 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H Cl  =     2 atoms

PM3 1SCF
 hydrogen_chloride, PM3 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -20.45152 KCAL/MOL =     -85.56916 KJ/MOL
          TOTAL ENERGY            =       -332.67162 EV
          ELECTRONIC ENERGY       =       -399.98822 EV
          CORE-CORE REPULSION     =         67.31661 EV
          DIPOLE                  =          1.38034 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         11.058256 EV
          HOMO LUMO ENERGIES (EV) =        -11.058  1.507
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
PM3 1SCF
 hydrogen_chloride, PM3 single point
 at the fixed geometry of molecules.txt
 Cl     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0975
  H     0.00000000 +1   0.00000000 +1   1.27500000 +1                         0.0975



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -13.073321
            BETAS         H        -5.626512
            ZS            H         0.967807
            ALP           H         3.356386
            GSS           H        14.794208
            FN11          H         1.128750
            FN21          H         5.096282
            FN31          H         1.537465
            FN12          H        -1.060329
            FN22          H         6.003788
            FN32          H         1.570189
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
            USS           CL     -100.626747
            UPP           CL      -53.614396
            BETAS         CL      -27.528560
            BETAP         CL      -11.593922
            ZS            CL        2.246210
            ZP            CL        2.151010
            ALP           CL        2.517296
            GSS           CL       16.013601
            GSP           CL        8.048115
            GPP           CL        7.522215
            GP2           CL        7.504154
            HSP           CL        3.481153
            FN11          CL       -0.171591
            FN21          CL        6.000802
            FN31          CL        1.087502
            FN12          CL       -0.013458
            FN22          CL        1.966618
            FN32          CL        2.292891
            ALPB_H        CL        0.000000
            XFAC_H        CL        0.000000
            ALPB_CL       CL        0.000000
            XFAC_CL       CL        0.000000
