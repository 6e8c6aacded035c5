 0SCF XYZ
 not an archive after all
 read as a data set
H 0 0 0
H 0.75 0 0

