' A function used with another signature than its own is never reduced.
DIM A
A = MAX(1, 0-2)
PRINT A
A = MAX(1)
PRINT "not reached"
