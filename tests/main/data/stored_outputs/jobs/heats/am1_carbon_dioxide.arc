

                     SUMMARY OF AM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C O2  =     3 atoms

AM1 1SCF
 carbon_dioxide, AM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -77.52941 KCAL/MOL =    -324.38305 KJ/MOL
          TOTAL ENERGY            =       -768.95278 EV
          ELECTRONIC ENERGY       =      -1448.34782 EV
          CORE-CORE REPULSION     =        679.39504 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          NO. OF FILLED LEVELS    =          8
          IONIZATION POTENTIAL    =         13.304551 EV
          HOMO LUMO ENERGIES (EV) =        -13.305  1.122
          MOLECULAR WEIGHT        =         44.009
          COSMO AREA              =         65.36 SQUARE ANGSTROMS
          COSMO VOLUME            =         47.08 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            O     3    O     2     2.32400
            O     3    O     2     0.00000
            C     1    O     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
AM1 1SCF
 carbon_dioxide, AM1 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.4103
  O     0.00000000 +1   0.00000000 +1   1.16200000 +1                        -0.2051
  O    -0.00000000 +1   0.00000000 +1  -1.16200000 +1                        -0.2051



                 Parameters used

      Parameter Type  Element    Parameter
            USS           C       -52.028658
            UPP           C       -39.614239
            BETAS         C       -15.715783
            BETAP         C        -7.719283
            ZS            C         1.808665
            ZP            C         1.685116
            ALP           C         2.648274
            GSS           C        12.230000
            GSP           C        11.470000
            GPP           C        11.080000
            GP2           C         9.840000
            HSP           C         2.430000
            FN11          C         0.011355
            FN21          C         5.000000
            FN31          C         1.600000
            FN12          C         0.045924
            FN22          C         5.000000
            FN32          C         1.850000
            FN13          C        -0.020061
            FN23          C         5.000000
            FN33          C         2.050000
            FN14          C        -0.001260
            FN24          C         5.000000
            FN34          C         2.650000
            ALPB_C        C         0.000000
            XFAC_C        C         0.000000
            USS           O       -97.830000
            UPP           O       -78.262380
            BETAS         O       -29.272773
            BETAP         O       -29.272773
            ZS            O         3.108032
            ZP            O         2.524039
            ALP           O         4.455371
            GSS           O        15.420000
            GSP           O        14.480000
            GPP           O        14.520000
            GP2           O        12.980000
            HSP           O         3.940000
            FN11          O         0.280962
            FN21          O         5.000000
            FN31          O         0.847918
            FN12          O         0.081430
            FN22          O         7.000000
            FN32          O         1.445071
            ALPB_C        O         0.000000
            XFAC_C        O         0.000000
            ALPB_O        O         0.000000
            XFAC_O        O         0.000000
