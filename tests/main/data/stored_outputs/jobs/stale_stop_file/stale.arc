 0SCF
 stale stop file
 from an earlier run
  H     0.00000000 +0   0.00000000 +0   0.00000000 +0                         0.0000

