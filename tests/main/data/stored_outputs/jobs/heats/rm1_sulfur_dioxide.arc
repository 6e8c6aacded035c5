

                     SUMMARY OF RM1 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: O2 S  =     3 atoms

RM1 1SCF
 sulfur_dioxide, RM1 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -40.62036 KCAL/MOL =    -169.95560 KJ/MOL
          TOTAL ENERGY            =       -819.27314 EV
          ELECTRONIC ENERGY       =      -1609.54014 EV
          CORE-CORE REPULSION     =        790.26700 EV
          DIPOLE                  =          3.47594 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          9
          IONIZATION POTENTIAL    =          9.846021 EV
          HOMO LUMO ENERGIES (EV) =         -9.846 -0.950
          MOLECULAR WEIGHT        =         64.063
          COSMO AREA              =         74.64 SQUARE ANGSTROMS
          COSMO VOLUME            =         57.12 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            O     3    O     2     2.46978
            S     1    O     3     0.72306
            S     1    O     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
RM1 1SCF
 sulfur_dioxide, RM1 single point
 at the fixed geometry of molecules.txt
  S     0.00000000 +1   0.00000000 +1   0.00000000 +1                         1.5309
  O     0.00000000 +1   0.00000000 +1   1.43100000 +1                        -0.7655
  O    -1.24793100 +1   0.00000000 +1  -0.70030600 +1                        -0.7655



                 Parameters used

      Parameter Type  Element    Parameter
            USS           O       -96.949481
            UPP           O       -77.890930
            BETAS         O       -29.851012
            BETAP         O       -29.151013
            ZS            O         3.179369
            ZP            O         2.553619
            ALP           O         4.171967
            GSS           O        14.002428
            GSP           O        14.956250
            GPP           O        14.145151
            GP2           O        12.703255
            HSP           O         3.932172
            FN11          O         0.230935
            FN21          O         5.218287
            FN31          O         0.903636
            FN12          O         0.058599
            FN22          O         7.429329
            FN32          O         1.517546
            ALPB_O        O         0.000000
            XFAC_O        O         0.000000
            USS           S       -55.167751
            UPP           S       -46.529304
            BETAS         S        -1.959107
            BETAP         S        -8.774306
            ZS            S         2.133443
            ZP            S         1.874607
            ALP           S         2.440156
            GSS           S        12.488284
            GSP           S         8.569106
            GPP           S         8.523012
            GP2           S         7.668633
            HSP           S         3.889789
            FN11          S        -0.746011
            FN21          S         4.810380
            FN31          S         0.593801
            FN12          S        -0.065193
            FN22          S         7.207609
            FN32          S         1.294920
            FN13          S        -0.006560
            FN23          S         9.000002
            FN33          S         1.800601
            ALPB_O        S         0.000000
            XFAC_O        S         0.000000
            ALPB_S        S         0.000000
            XFAC_S        S         0.000000
