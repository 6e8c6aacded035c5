

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C2 H6  =     8 atoms

 1SCF GEO_REF="./ref.kar"10
 ethane 0.05 A from its reference
 restrained


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED



          FINAL H.O.F PLUS STRESS =        -10.62383 KCAL/MOL =     -44.45011 KJ/MOL
          FINAL STRESS            =          0.15700 KCAL/MOL =       0.65690 KJ/MOL
          HEAT OF FORMATION       =        -10.78083 KCAL/MOL =     -45.10701 KJ/MOL
          TOTAL DISTORTION        =          0.34521 Angstroms
          AVERAGE DISTORTION      =          0.04315 Angstroms per atom (all atoms)
          TOTAL ENERGY            =       -326.72956 EV
          ELECTRONIC ENERGY       =       -937.14568 EV
          CORE-CORE REPULSION     =        610.41613 EV
          DIPOLE                  =          0.18290 DEBYE    POINT GROUP:       Ci
          NO. OF FILLED LEVELS    =          7
          IONIZATION POTENTIAL    =         11.774703 EV
          HOMO LUMO ENERGIES (EV) =        -11.775  4.349
          MOLECULAR WEIGHT        =         30.069
          COSMO AREA              =         76.95 SQUARE ANGSTROMS
          COSMO VOLUME            =         58.42 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     7    H     4     3.14602
            H     3    H     6     2.98152
            H     8    H     5     2.81760
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
 1SCF GEO_REF="./ref.kar"10
 ethane 0.05 A from its reference
 restrained
  C     0.77501818 +1   0.04428784 +1  -0.02181618 +1                        -0.4226
  C    -0.78681128 +1  -0.00699150 +1  -0.02151549 +1                        -0.4229
  H     1.17811141 +1   1.07390176 +1  -0.00567287 +1                         0.1433
  H    -1.18932964 +1   0.54783002 +1   0.91805115 +1                         0.1453
  H     1.18083978 +1  -0.55265211 +1   0.89333169 +1                         0.1415
  H    -1.13432166 +1  -1.05298002 +1  -0.00040040 +1                         0.1411
  H     1.14099953 +1  -0.52485077 +1  -0.90303192 +1                         0.1390
  H    -1.16450632 +1   0.47145479 +1  -0.85894598 +1                         0.1353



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
            USS           C       -51.089653
            UPP           C       -39.937920
            BETAS         C       -15.385236
            BETAP         C        -7.471929
            ZS            C         2.047558
            ZP            C         1.702841
            GSS           C        13.335519
            GSP           C        11.528134
            GPP           C        10.778326
            GP2           C         9.486212
            HSP           C         0.717322
            FN11          C         0.046302
            FN21          C         2.100206
            FN31          C         1.333959
            ALPB_H        C         1.027806
            XFAC_H        C         0.216506
            ALPB_C        C         2.613713
            XFAC_C        C         0.813510
