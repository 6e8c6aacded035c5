

                     SUMMARY OF MNDO-D CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H Cl  =     2 atoms

MNDOD 1SCF
 hcl, MNDO-d single point
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -10.72561 KCAL/MOL =     -44.87597 KJ/MOL
          TOTAL ENERGY            =       -279.18629 EV
          ELECTRONIC ENERGY       =       -344.95444 EV
          CORE-CORE REPULSION     =         65.76815 EV
          DIPOLE                  =          1.01205 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         11.355128 EV
          HOMO LUMO ENERGIES (EV) =        -11.355  2.086
          MOLECULAR WEIGHT        =         36.461
          COSMO AREA              =         54.51 SQUARE ANGSTROMS
          COSMO VOLUME            =         37.56 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
           Cl     2    H     1     1.27500
           Cl     2    H     1     0.00000
            H     1   Cl     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDOD 1SCF
 hcl, MNDO-d single point
 x
  H     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.0980
 Cl     1.27500000 +1   0.00000000 +1   0.00000000 +1                        -0.0980



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.906276
            BETAS         H        -6.989064
            ZS            H         1.331967
            ALP           H         2.544134
            GSS           H        12.848000
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
            USS           CL      -69.622971
            UPP           CL      -59.100731
            UDD           CL      -36.674572
            BETAS         CL       -6.037292
            BETAP         CL      -19.183386
            BETAD         CL       -1.877782
            ZS            CL        2.561611
            ZP            CL        2.389338
            ZD            CL        1.251398
            ZSN           CL        1.880875
            ZPN           CL        1.181042
            ZDN           CL        1.140616
            ALP           CL        2.180300
            GSS           CL       13.211148
            GSP           CL        9.419496
            GPP           CL        8.996201
            GP2           CL        7.945248
            HSP           CL        3.081499
            ALPB_H        CL        0.000000
            XFAC_H        CL        0.000000
            ALPB_CL       CL        0.000000
            XFAC_CL       CL        0.000000
