DIM A%
A% = 7
PRINT "first program"
CHAIN "chained"
PRINT "not after CHAIN"
