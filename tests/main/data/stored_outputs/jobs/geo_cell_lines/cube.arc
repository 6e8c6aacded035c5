

                     SUMMARY OF PM6 CALCULATION

                                                       KARVO2009 (Version: 11.366 )
                                                       <date>

           Empirical Formula: Ne8  =     8 atoms

 1SCF PM6 MERS=2,2,2
 a 10 Angstrom cube holding two repeat units along each edge
 neon atoms, far apart


    1SCF WAS SPECIFIED, SO BFGS WAS NOT USED
    SCF FIELD WAS ACHIEVED

          HEAT OF FORMATION       =         -0.01084 KCAL/MOL =      -0.04534 KJ/MOL
          H.o.F. per unit cell    =         -0.00135 KCAL, for   8 unit cells
          TOTAL ENERGY            =       -528.79947 EV
          ELECTRONIC ENERGY       =   -1857840.14740 EV
          CORE-CORE REPULSION     =    1857311.34793 EV
          NO. OF FILLED LEVELS    =         32
          IONIZATION POTENTIAL    =       -113.062487 EV
          HOMO LUMO ENERGIES (EV) =        113.062
          MOLECULAR WEIGHT        =        161.440
   1 a, b, c, alpha, beta, gamma:  5.000  5.000  5.000  90.00  90.00  90.00 Vol:  125.00 Density: 0.268 HoF:    -0.001 Grad:   0.00

          MOLECULAR DIMENSIONS (Angstroms)

            Atom       Atom       Distance
           Ne     5   Ne     4     8.66025
           Ne     3   Ne     6     8.16497
           Ne     7   Ne     2     7.07107
          SCF CALCULATIONS        =          1
COMPUTATIONTIME=SECONDS


          FINAL GEOMETRY OBTAINED                                    CHARGE
 1SCF PM6 MERS=2,2,2
 a 10 Angstrom cube holding two repeat units along each edge
 neon atoms, far apart
 Ne     0.00000000 +0   0.00000000 +0   0.00000000 +0                         0.0000
 Ne     5.00000000 +0   0.00000000 +0   0.00000000 +0                         0.0000
 Ne     0.00000000 +0   5.00000000 +0   0.00000000 +0                         0.0000
 Ne     5.00000000 +0   5.00000000 +0   0.00000000 +0                         0.0000
 Ne     0.00000000 +0   0.00000000 +0   5.00000000 +0                         0.0000
 Ne     5.00000000 +0   0.00000000 +0   5.00000000 +0                         0.0000
 Ne     0.00000000 +0   5.00000000 +0   5.00000000 +0                         0.0000
 Ne     5.00000000 +0   5.00000000 +0   5.00000000 +0                         0.0000
 Tv    10.00000000 +0   0.00000000 +0   0.00000000 +0
 Tv     0.00000000 +0  10.00000000 +0   0.00000000 +0
 Tv     0.00000000 +0   0.00000000 +0  10.00000000 +0



                 Parameters used

      Parameter Type  Element    Parameter
            USS           NE       -2.978729
            UPP           NE      -85.441118
            BETAS         NE      -69.793475
            BETAP         NE      -33.261962
            ZS            NE        6.000148
            ZP            NE        3.834528
            GSS           NE       19.999574
            GSP           NE       16.896951
            GPP           NE        8.963560
            GP2           NE       16.027799
            HSP           NE        1.779280
            ALPB_NE       NE        3.974567
            XFAC_NE       NE        2.794830
