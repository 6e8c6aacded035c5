* a mixed geometry: Cartesian lines, internal lines referring to them,
* a dummy atom, labels, masses and a translation vector
 0SCF RESIDUES
 mixed geometry with a dummy atom and a translation vector
 written in data-set form and read back
  C(ring )           0.00000000 +1    0.0000000 +1    0.0000000 +1                     0.0000
  C(     )           1.40000000 +1    0.0000000 +1    0.0000000 +1                     0.0000
 XX(     )           1.00000000 +0   90.0000000 +0    0.0000000 +0     2     1     0
  N(amide)           1.35000000 +1  120.0000000 +1  180.0000000 +1     2     1     3   0.0000
  D2.014(     )      1.01000000 +1  118.5000000 +1  -35.2500000 +1     4     2     1   0.0000
  C13.(     )        0.70000000 +1    1.2000000 +1    0.3000000 +1                     0.0000
  H(     )           1.09000000 +1  109.4700000 +1 -110.0000000 +1     6     1     2   0.0000
 Tv(     )           2.50000000 +0    0.0000000 +0    0.0000000 +0

