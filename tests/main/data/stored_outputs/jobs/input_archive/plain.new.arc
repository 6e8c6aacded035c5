 0SCF XYZ
 not an archive after all
 read as a data set
  H     0.00000000 +1   0.00000000 +1   0.00000000 +1                         0.0000
  H     0.75000000 +1   0.00000000 +1   0.00000000 +1                         0.0000

