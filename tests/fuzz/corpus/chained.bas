' loaded by chain.bas: a fresh run, the old variables are gone
DIM A%
PRINT "second program "; A%
