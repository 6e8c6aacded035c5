 0SCF GEO_REF="./missing.kar"
 with 0SCF GEO_REF is only removed
 no file is read
  O     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.0000
  H     0.96000000 +1   0.00000000 +1   0.00000000 +1                         0.0000
  H    -0.24000000 +1   0.93000000 +1   0.00000000 +1                         0.0000



                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: H2 O  =     3 atoms

 1SCF GEO_REF="./ref.arc"
 an archive as the reference
 its final geometry


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED



          FINAL H.O.F PLUS STRESS =        -54.19238 KCAL/MOL =    -226.74093 KJ/MOL
          FINAL STRESS            =          0.00037 KCAL/MOL =       0.00153 KJ/MOL
          HEAT OF FORMATION       =        -54.19275 KCAL/MOL =    -226.74246 KJ/MOL
          TOTAL DISTORTION        =          0.01913 Angstroms
          AVERAGE DISTORTION      =          0.00638 Angstroms per atom (all atoms)
          TOTAL ENERGY            =       -319.07260 EV
          ELECTRONIC ENERGY       =       -457.41765 EV
          CORE-CORE REPULSION     =        138.34505 EV
          DIPOLE                  =          2.12138 DEBYE    POINT GROUP:       C2v
          NO. OF FILLED LEVELS    =          4
          IONIZATION POTENTIAL    =         11.817755 EV
          HOMO LUMO ENERGIES (EV) =        -11.818  4.023
          MOLECULAR WEIGHT        =         18.015
          COSMO AREA              =         42.45 SQUARE ANGSTROMS
          COSMO VOLUME            =         25.21 CUBIC ANGSTROMS

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
            H     3    H     2     1.51819
            O     1    H     2     0.58807
            H     3    O     1     0.00000
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
 1SCF GEO_REF="./ref.arc"
 an archive as the reference
 its final geometry
  O    -0.24000000 +1  -0.31000000 +1   0.00000000 +1                        -0.6096
  H     0.72000000 +1  -0.31000000 +1   0.00000000 +1                         0.3048
  H    -0.48000000 +1   0.62000000 +1  -0.00000000 +1                         0.3048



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
