

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: O2  =     2 atoms

PM6 1SCF UHF TRIPLET BONDS LARGE SCFCRT=1.0D-12
 Oxygen molecule, PM6 UHF triplet
  O-O 1.21 Angstroms


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -9.47818 KCAL/MOL =     -39.65672 KJ/MOL
          TOTAL ENERGY            =       -579.83090 EV
          ELECTRONIC ENERGY       =       -887.81543 EV
          CORE-CORE REPULSION     =        307.98453 EV
          DIPOLE                  =          0.00000 DEBYE    POINT GROUP:       D*h
          (SZ)                    =          1.000000
          (S**2)                  =          2.002423
          NO. OF ALPHA ELECTRONS  =          7
          NO. OF BETA  ELECTRONS  =          5
          IONIZATION POTENTIAL    =         11.440558 EV
          ALPHA SOMO LUMO (EV)    =        -11.441  0.869
          BETA  SOMO LUMO (EV)    =        -14.247  0.092
          MOLECULAR WEIGHT        =         31.998
          COSMO AREA              =         50.14 SQUARE ANGSTROMS
          COSMO VOLUME            =         32.17 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            O     2    O     1     1.21000
            O     2    O     1     0.00000
            O     1    O     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 1SCF UHF TRIPLET BONDS LARGE SCFCRT=1.0D-12
 Oxygen molecule, PM6 UHF triplet
  O-O 1.21 Angstroms
  O     0.00000000 +1   0.00000000 +1   0.00000000 +1                        -0.0000
  O     1.21000000 +1   0.00000000 +1   0.00000000 +1                         0.0000



                 Parameters used

      Parameter Type  Element    Parameter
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
            ALPB_O        O         2.623998
            XFAC_O        O         0.535112
