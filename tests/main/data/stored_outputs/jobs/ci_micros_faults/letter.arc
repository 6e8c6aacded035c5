AM1 0SCF
 the data set after the faulty block
 runs
  H     0.00000000 +0    0.0000000 +0    0.0000000 +0                         0.0000
  H     0.77000000 +1    0.0000000 +0    0.0000000 +0     1     0     0       0.0000

