
   SUMMARY OF PM6 CALCULATION

 H2
                                                       KARVO 11.366

          HEAT OF FORMATION       =         -5.18 KCAL/MOL
          NO. OF FILLED LEVELS    =          1


          FINAL GEOMETRY OBTAINED
 0SCF XYZ
 H2 from an archive
 final geometry
  H     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.0000
  H     0.74123456 +1   0.00000000 +0   0.00000000 +0                         0.0000

