

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C O  =     2 atoms

PM6 1SCF
 carbon_monoxide, PM6 single point
 at the fixed geometry of molecules.txt


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -13.54823 KCAL/MOL =     -56.68580 KJ/MOL
          TOTAL ENERGY            =       -412.90953 EV
          ELECTRONIC ENERGY       =       -641.87190 EV
          CORE-CORE REPULSION     =        228.96237 EV
          DIPOLE                  =          0.09430 DEBYE    POINT GROUP:       C*v
          NO. OF FILLED LEVELS    =          5
          IONIZATION POTENTIAL    =         11.960813 EV
          HOMO LUMO ENERGIES (EV) =        -11.961  1.240
          MOLECULAR WEIGHT        =         28.010
          COSMO AREA              =         57.61 SQUARE ANGSTROMS
          COSMO VOLUME            =         40.11 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            O     2    C     1     1.12800
            O     2    C     1     0.00000
            C     1    O     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF
 carbon_monoxide, PM6 single point
 at the fixed geometry of molecules.txt
  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.3162
  O     0.00000000 +1   0.00000000 +1   1.12800000 +1                        -0.3162



                 Parameters used

      Parameter Type  Element    Parameter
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
            ALPB_C        C         2.613713
            XFAC_C        C         0.813510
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
            ALPB_C        O         2.889607
            XFAC_C        O         0.990211
            ALPB_O        O         2.623998
            XFAC_O        O         0.535112
