

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: C2 H6 O  =     9 atoms

PM6 PRECISE GNORM=0.01
 Ethanol, PM6 geometry optimisation by eigenvector following
  from a rough start: the flags 1 mark the coordinates to optimise


    GEOMETRY OPTIMISED USING EIGENVECTOR FOLLOWING (EF).
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        -54.87195 KCAL/MOL =    -229.58423 KJ/MOL
          TOTAL ENERGY            =       -618.35147 EV
          ELECTRONIC ENERGY       =      -1752.07032 EV
          CORE-CORE REPULSION     =       1133.71885 EV
          GRADIENT NORM           =          0.00695
          DIPOLE                  =          1.90812 DEBYE    POINT GROUP:       Cs
          NO. OF FILLED LEVELS    =         10
          IONIZATION POTENTIAL    =         10.385346 EV
          HOMO LUMO ENERGIES (EV) =        -10.385  2.725
          MOLECULAR WEIGHT        =         46.068
          COSMO AREA              =         87.40 SQUARE ANGSTROMS
          COSMO VOLUME            =         69.01 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     5    H     4     4.11463
            H     7    H     8     2.84514
            H     9    H     6     2.77851
          SCF CALCULATIONS        =         31
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 PRECISE GNORM=0.01
 Ethanol, PM6 geometry optimisation by eigenvector following
  from a rough start: the flags 1 mark the coordinates to optimise
  C     0.00000000 +0    0.0000000 +0    0.0000000 +0                        -0.4912
  C     1.51842505 +1    0.0000000 +0    0.0000000 +0                         0.0507
  O     1.44562782 +1  104.8530255 +1    0.0000000 +0     2     1     0      -0.5618
  H     0.97321924 +1  110.2531832 +1  179.8194423 +1     3     2     1       0.3016
  H     1.09404934 +1  111.8201318 +1  179.5865947 +1     1     2     3       0.1542
  H     1.09895301 +1  110.8549170 +1   58.4920182 +1     1     2     3       0.1699
  H     1.09884970 +1  110.8914202 +1  -59.2813811 +1     1     2     3       0.1696
  H     1.10462004 +1  112.3137479 +1   61.8635358 +1     2     1     5       0.1035
  H     1.10458154 +1  112.3211312 +1  -62.6600749 +1     2     1     5       0.1034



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
