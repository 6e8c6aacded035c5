 0SCF AIGIN
 water as a Z-matrix of numbers only: there are no definitions to read
 the next data set is not taken for them
  O     0.00000000 +0    0.0000000 +0    0.0000000 +0                         0.0000
  H     0.96000000 +0    0.0000000 +0    0.0000000 +0     1     0     0       0.0000
  H     0.96000000 +0  104.5000000 +0    0.0000000 +0     1     2     0       0.0000

 0SCF
 second data set
 runs after a Z-matrix of numbers
  H     0.00000000 +0    0.0000000 +0    0.0000000 +0                         0.0000
  H     0.75000000 +1    0.0000000 +0    0.0000000 +0     1     0     0       0.0000

 0SCF
 fourth data set
 runs after a Z-matrix that lacks a definition
  H     0.00000000 +0    0.0000000 +0    0.0000000 +0                         0.0000
  H     0.76000000 +1    0.0000000 +0    0.0000000 +0     1     0     0       0.0000

 0SCF
 last data set
 runs after a Z-matrix with a negative first use
  H     0.00000000 +0    0.0000000 +0    0.0000000 +0                         0.0000
  H     0.77000000 +1    0.0000000 +0    0.0000000 +0     1     0     0       0.0000

