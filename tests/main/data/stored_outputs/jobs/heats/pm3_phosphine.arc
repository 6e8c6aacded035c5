

                     SUMMARY OF PM3 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H3 P  =     4 atoms

PM3 1SCF
 phosphine, PM3 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =          3.20866 KCAL/MOL =      13.42504 KJ/MOL
          TOTAL ENERGY            =       -167.09510 EV
          ELECTRONIC ENERGY       =       -299.50730 EV
          CORE-CORE REPULSION     =        132.41220 EV
          DIPOLE                  =          1.00204 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =          9.148209 EV
          HOMO LUMO ENERGIES (EV) =         -9.148  1.366
          MOLECULAR WEIGHT        =         33.998
          COSMO AREA              =         62.33 SQUARE ANGSTROMS
          COSMO VOLUME            =         44.70 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     4    H     3     2.09187
            H     2    H     3     1.78241
            H     2    P     1     0.76409
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM3 1SCF
 phosphine, PM3 single point
 at the fixed geometry of molecules.txt
  P     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.4380
  H     0.00000000 +1   0.00000000 +1   1.42100000 +1                        -0.1467
  H    -1.41864400 +1   0.00000000 +1  -0.08179800 +1                        -0.1457
  H     0.12364300 +1   1.41324500 +1  -0.08179800 +1                        -0.1457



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
            USS           P       -40.413096
            UPP           P       -29.593052
            BETAS         P       -12.615879
            BETAP         P        -4.160040
            ZS            P         2.017563
            ZP            P         1.504732
            ALP           P         1.940534
            GSS           P         7.801615
            GSP           P         5.186949
            GPP           P         6.618478
            GP2           P         6.062002
            HSP           P         1.542809
            FN11          P        -0.611421
            FN21          P         1.997272
            FN31          P         0.794624
            FN12          P        -0.093935
            FN22          P         1.998360
            FN32          P         1.910677
            ALPB_H        P         0.000000
            XFAC_H        P         0.000000
            ALPB_P        P         0.000000
            XFAC_P        P         0.000000
