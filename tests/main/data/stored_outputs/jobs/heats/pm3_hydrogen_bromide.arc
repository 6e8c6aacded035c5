

                     SUMMARY OF PM3 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H Br  =     2 atoms

PM3 1SCF
 hydrogen_bromide, PM3 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =          5.89419 KCAL/MOL =      24.66129 KJ/MOL
          TOTAL ENERGY            =       -368.77654 EV
          ELECTRONIC ENERGY       =       -431.03214 EV
          CORE-CORE REPULSION     =         62.25560 EV
          DIPOLE                  =          1.23704 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         12.301857 EV
          HOMO LUMO ENERGIES (EV) =        -12.302 -0.004
          MOLECULAR WEIGHT        =         80.912
          COSMO AREA              =         60.18 SQUARE ANGSTROMS
          COSMO VOLUME            =         43.66 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     2   Br     1     1.41400
            H     2   Br     1     0.00000
           Br     1    H     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM3 1SCF
 hydrogen_bromide, PM3 single point
 at the fixed geometry of molecules.txt
 Br     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.1197
  H     0.00000000 +1   0.00000000 +1   1.41400000 +1                         0.1197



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
            USS           BR     -116.619311
            UPP           BR      -74.227129
            BETAS         BR      -31.171342
            BETAP         BR       -6.814013
            ZS            BR        5.348457
            ZP            BR        2.127590
            ALP           BR        2.511842
            GSS           BR       15.943425
            GSP           BR       16.061680
            GPP           BR        8.282763
            GP2           BR        7.816849
            HSP           BR        0.578869
            FN11          BR        0.960458
            FN21          BR        5.976508
            FN31          BR        2.321654
            FN12          BR       -0.954916
            FN22          BR        5.944703
            FN32          BR        2.328142
            ALPB_H        BR        0.000000
            XFAC_H        BR        0.000000
            ALPB_BR       BR        0.000000
            XFAC_BR       BR        0.000000
