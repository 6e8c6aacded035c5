 0SCF
 second data set
 runs after the density could not be read
  H     0.00000000 +0    0.0000000 +0    0.0000000 +0                         0.0000
  H     0.75000000 +1    0.0000000 +0    0.0000000 +0     1     0     0       0.0000

