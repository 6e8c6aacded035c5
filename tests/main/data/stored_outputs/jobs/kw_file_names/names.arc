 0SCF GEO_REF="/data/UHF/ref.dat"
 a file name given as a keyword value switches nothing
 hydrogen molecule
  H     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.0000
  H     0.74000000 +1   0.00000000 +1   0.00000000 +1                         0.0000

