

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: N2 O  =     3 atoms

PM6 1SCF
 nitrous_oxide, PM6 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         27.92582 KCAL/MOL =     116.84163 KJ/MOL
          TOTAL ENERGY            =       -648.20215 EV
          ELECTRONIC ENERGY       =      -1320.39789 EV
          CORE-CORE REPULSION     =        672.19575 EV
          DIPOLE                  =          0.39223 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          8
          IONIZATION POTENTIAL    =         12.067258 EV
          HOMO LUMO ENERGIES (EV) =        -12.067 -0.165
          MOLECULAR WEIGHT        =         44.013
          COSMO AREA              =         65.80 SQUARE ANGSTROMS
          COSMO VOLUME            =         46.47 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            O     3    N     1     2.31200
            O     3    N     1     0.00000
            N     1    N     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF
 nitrous_oxide, PM6 single point
 at the fixed geometry of molecules.txt
  N     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.2892
  N     0.00000000 +1   0.00000000 +1   1.12800000 +1                         0.6434
  O     0.00000000 +1   0.00000000 +1   2.31200000 +1                        -0.3542



                 Parameters used

      Parameter Type  Element    Parameter
            USS           N       -57.784823
            UPP           N       -49.893036
            BETAS         N       -17.979377
            BETAP         N       -15.055017
            ZS            N         2.380406
            ZP            N         1.999246
            GSS           N        12.357026
            GSP           N         9.636190
            GPP           N        12.570756
            GP2           N        10.576425
            HSP           N         2.871545
            FN11          N        -0.001436
            FN21          N         0.495196
            FN31          N         1.704857
            ALPB_N        N         2.574502
            XFAC_N        N         0.675313
            USS           O       -91.678761
            UPP           O       -70.460949
            BETAS         O       -65.635137
            BETAP         O       -21.622604
            ZS            O         5.421751
            ZP            O         2.270960
            GSS           O        11.304042
            GSP           O        15.807424
            GPP           O        13.618205
            GP2           O        10.332765
            HSP           O         5.010801
            FN11          O        -0.017771
            FN21          O         3.058310
            FN31          O         1.896435
            ALPB_N        O         2.784292
            XFAC_N        O         0.764756
            ALPB_O        O         2.623998
            XFAC_O        O         0.535112
