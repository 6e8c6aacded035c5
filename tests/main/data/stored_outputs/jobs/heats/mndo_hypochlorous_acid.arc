

                     SUMMARY OF MNDO CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H O Cl  =     3 atoms

MNDO 1SCF
 hypochlorous_acid, MNDO single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -14.96387 KCAL/MOL =     -62.60881 KJ/MOL
          TOTAL ENERGY            =       -689.64055 EV
          ELECTRONIC ENERGY       =      -1119.47228 EV
          CORE-CORE REPULSION     =        429.83173 EV
          DIPOLE                  =          1.54172 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         12.086755 EV
          HOMO LUMO ENERGIES (EV) =        -12.087  0.016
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
MNDO 1SCF
 hypochlorous_acid, MNDO single point
 at the fixed geometry of molecules.txt
  O     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.1608
 Cl     0.00000000 +1   0.00000000 +1   1.69000000 +1                        -0.0229
  H    -0.95188900 +1   0.00000000 +1  -0.21102900 +1                         0.1837



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.906276
            BETAS         H        -6.989064
            ZS            H         1.331967
            ALP           H         2.544134
            GSS           H        12.848000
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
            USS           O       -99.644309
            UPP           O       -77.797472
            BETAS         O       -32.688082
            BETAP         O       -32.688082
            ZS            O         2.699905
            ZP            O         2.699905
            ALP           O         3.160604
            GSS           O        15.420000
            GSP           O        14.480000
            GPP           O        14.520000
            GP2           O        12.980000
            HSP           O         3.940000
            ALPB_H        O         0.000000
            XFAC_H        O         0.000000
            ALPB_O        O         0.000000
            XFAC_O        O         0.000000
            USS           CL     -100.227166
            UPP           CL      -77.378667
            BETAS         CL      -14.262320
            BETAP         CL      -14.262320
            ZS            CL        3.784645
            ZP            CL        2.036263
            ALP           CL        2.542201
            GSS           CL       15.030000
            GSP           CL       13.160000
            GPP           CL       11.300000
            GP2           CL        9.970000
            HSP           CL        2.420000
            ALPB_H        CL        0.000000
            XFAC_H        CL        0.000000
            ALPB_O        CL        0.000000
            XFAC_O        CL        0.000000
            ALPB_CL       CL        0.000000
            XFAC_CL       CL        0.000000
