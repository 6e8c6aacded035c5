

  GEOMETRY IN GAUSSIAN Z-MATRIX FORMAT
 0SCF AIGIN AIGOUT
 water with tied bonds
 read, then written in the same form
  O
  H     1   R1
  H     1   R1            2   A1

   R1             0.960000
   A1           104.500000


  GEOMETRY IN GAUSSIAN Z-MATRIX FORMAT
 0SCF AIGIN AIGOUT
 water again
 after the faulty data set
  O
  H     1   R1
  H     1   R1            2   A1

   R1             0.960000
   A1           104.500000
