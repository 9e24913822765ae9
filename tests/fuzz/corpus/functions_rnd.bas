' With --seed the draws of RND repeat from run to run; each is in 0 .. x.
DIM I%, R
FOR I% = 1 TO 5
  R = RND(100)
  IF R >= 0 AND R < 100 THEN PRINT "in range"
NEXT I%
PRINT RND(1000000)
