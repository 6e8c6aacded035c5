

                     SUMMARY OF MNDO-D CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H3 P  =     4 atoms

MNDOD 1SCF
 ph3, MNDO-d single point
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =          7.90348 KCAL/MOL =      33.06815 KJ/MOL
          TOTAL ENERGY            =       -176.83166 EV
          ELECTRONIC ENERGY       =       -322.83404 EV
          CORE-CORE REPULSION     =        146.00239 EV
          DIPOLE                  =          0.00422 DEBYE    POINT GROUP:       C3v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =          9.401466 EV
          HOMO LUMO ENERGIES (EV) =         -9.401  2.251
          MOLECULAR WEIGHT        =         33.998
          COSMO AREA              =         62.30 SQUARE ANGSTROMS
          COSMO VOLUME            =         44.65 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     4    H     3     2.17949
            H     2    H     4     1.88360
            P     1    H     2     0.66069
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDOD 1SCF
 ph3, MNDO-d single point
 x
  P     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.4940
  H     1.42000000 +1   0.00000000 +1   0.00000000 +1                        -0.1647
  H    -0.24730000 +1   1.39830000 +1   0.00000000 +1                        -0.1646
  H    -0.24730000 +1  -0.30000000 +1   1.36600000 +1                        -0.1646



                 Parameters used

      Parameter Type  Element    Parameter
            USS           H       -11.906276
            BETAS         H        -6.989064
            ZS            H         1.331967
            ALP           H         2.544134
            GSS           H        12.848000
            ALPB_H        H         0.000000
            XFAC_H        H         0.000000
            USS           P       -47.055529
            UPP           P       -38.067059
            UDD           P       -23.691597
            BETAS         P        -8.902104
            BETAP         P        -9.386110
            BETAD         P        -2.091701
            ZS            P         2.266463
            ZP            P         1.940015
            ZD            P         1.100109
            ZSN           P         1.634376
            ZPN           P         1.082912
            ZDN           P         1.006515
            ALP           P         1.852551
            GSS           P        11.479753
            GSP           P         8.557569
            GPP           P         8.248723
            GP2           P         7.285092
            HSP           P         2.107804
            ALPB_H        P         0.000000
            XFAC_H        P         0.000000
            ALPB_P        P         0.000000
            XFAC_P        P         0.000000
