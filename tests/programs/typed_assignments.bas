' Number assignments run again and again from their kept form, with values
' that are whole, fractional, rounded to an integer, far beyond 10^15, and
' at last too large for an integer, which ends the run
DIM I%, K%, R, X
FOR I% = 1 TO 4
  R = 1 / I% + R * 1000
  PRINT "R = "; R
  X = X * 7 - I% / 4
  PRINT "X = "; X
  K% = I% * 1.5
  PRINT "K% = "; K%
  R = I% * 0 - 0
  PRINT "R = "; R
NEXT I%
X = 1000001
FOR I% = 1 TO 5
  X = X * X
  PRINT "X = "; X
NEXT I%
FOR I% = 1 TO 6
  K% = I% * 600000000
  PRINT "K% = "; K%
NEXT I%
END
