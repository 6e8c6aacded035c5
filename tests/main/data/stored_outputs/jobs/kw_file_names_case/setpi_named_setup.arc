

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C H2 O  =     4 atoms

PM6 VORLAN 1SCF SETPI=Setup_Bonds.txt
 formaldehyde, the pi bond from a file whose name holds "Setup" (taken for a SETUP keyword)



    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -20.47231 KCAL/MOL =     -85.65615 KJ/MOL
          TOTAL ENERGY            =       -440.22242 EV
          ELECTRONIC ENERGY       =       -825.51800 EV
          CORE-CORE REPULSION     =        385.29558 EV
          DIPOLE                  =          2.85973 DEBYE
          NO. OF FILLED LEVELS    =          6
          MOLECULAR WEIGHT        =         30.026

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    O     2     2.00412
            H     4    O     2     1.66038
            C     1    O     2     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 VORLAN 1SCF SETPI=Setup_Bonds.txt
 formaldehyde, the pi bond from a file whose name holds "Setup" (taken for a SETUP keyword)

  C     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.2297
  O     1.22000000 +1   0.00000000 +1   0.00000000 +1                        -0.4273
  H    -0.55000000 +1   0.94000000 +1   0.00000000 +1                         0.0988
  H    -0.55000000 +1  -0.94000000 +1   0.00000000 +1                         0.0989

     1     2  User-supplied pi bonds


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
            ALPB_H        O         1.260942
            XFAC_H        O         0.192295
            ALPB_C        O         2.889607
            XFAC_C        O         0.990211
            ALPB_O        O         2.623998
            XFAC_O        O         0.535112
