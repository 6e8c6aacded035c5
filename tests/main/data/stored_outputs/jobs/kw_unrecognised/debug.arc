

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 O  =     3 atoms

PM6 CHARGE=1 GNROM=0.5 EF DEBUG
 water
 debug keyword


    GEOMETRY OPTIMISED USING EIGENVECTOR FOLLOWING (EF).
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =        207.65034 KCAL/MOL =     868.80903 KJ/MOL
          TOTAL ENERGY            =       -307.71800 EV
          ELECTRONIC ENERGY       =       -437.35894 EV
          CORE-CORE REPULSION     =        129.64094 EV
          GRADIENT NORM           =          0.86755
          DIPOLE                  =          2.11503 DEBYE    POINT GROUP:       C2v
          (SZ)                    =          0.500000
          (S**2)                  =          0.770461
          NO. OF ALPHA ELECTRONS  =          4
          NO. OF BETA  ELECTRONS  =          3
          CHARGE ON SYSTEM        =          1
          IONIZATION POTENTIAL    =         23.444826 EV
          ALPHA SOMO LUMO (EV)    =        -24.948 -6.215
          BETA  SOMO LUMO (EV)    =        -23.445-10.957
          MOLECULAR WEIGHT        =         18.015
          COSMO AREA              =         44.24 SQUARE ANGSTROMS
          COSMO VOLUME            =         26.52 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.60596
            H     2    O     1     0.68789
            H     2    O     1     0.00000
          SCF CALCULATIONS        =          5
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
PM6 CHARGE=1 GNROM=0.5 EF DEBUG
 water
 debug keyword
  O    -0.02019303 +1  -0.02671177 +1   0.00000000 +1                         0.3395
  H     1.03567732 +1   0.02727919 +1  -0.00000000 +1                         0.3302
  H    -0.23562490 +1   1.00854498 +1   0.00000000 +1                         0.3303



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
            ALPB_O        O         2.623998
            XFAC_O        O         0.535112
