

                     SUMMARY OF MNDO-D CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: O2 S  =     3 atoms

MNDOD 1SCF
 so2, MNDO-d single point
 x


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -31.92618 KCAL/MOL =    -133.57914 KJ/MOL
          TOTAL ENERGY            =       -830.84480 EV
          ELECTRONIC ENERGY       =      -1662.80407 EV
          CORE-CORE REPULSION     =        831.95927 EV
          DIPOLE                  =          4.46083 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          9
          IONIZATION POTENTIAL    =         10.887643 EV
          HOMO LUMO ENERGIES (EV) =        -10.888 -0.995
          MOLECULAR WEIGHT        =         64.063
          COSMO AREA              =         74.68 SQUARE ANGSTROMS
          COSMO VOLUME            =         57.45 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            O     3    O     2     2.27534
            S     1    O     2     0.86965
            S     1    O     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
MNDOD 1SCF
 so2, MNDO-d single point
 x
  S     0.00000000 +1   0.00000000 +1   0.00000000 +1                         1.3243
  O     1.43200000 +1   0.00000000 +1   0.00000000 +1                        -0.6622
  O    -0.37570000 +1   1.38180000 +1   0.00000000 +1                        -0.6621



                 Parameters used

      Parameter Type  Element    Parameter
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
            ALPB_O        O         0.000000
            XFAC_O        O         0.000000
            USS           S       -56.889130
            UPP           S       -47.274746
            UDD           S       -25.095118
            BETAS         S       -10.999545
            BETAP         S       -12.215437
            BETAD         S        -1.880669
            ZS            S         2.225851
            ZP            S         2.099706
            ZD            S         1.231472
            ZSN           S         1.736391
            ZPN           S         1.121182
            ZDN           S         1.050847
            ALP           S         2.023060
            GSS           S        12.196301
            GSP           S         8.853901
            GPP           S         8.540233
            GP2           S         7.542547
            HSP           S         2.646352
            ALPB_O        S         0.000000
            XFAC_O        S         0.000000
            ALPB_S        S         0.000000
            XFAC_S        S         0.000000
