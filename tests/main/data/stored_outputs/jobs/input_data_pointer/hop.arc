* the data set that the pointer files name
 0SCF XYZ
 read through DATA=
 from sets/Real.dat
  H     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.0000
  H     0.74000000 +1   0.00000000 +1   0.00000000 +1                         0.0000

