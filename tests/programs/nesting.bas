' one-line IF with GOSUB returns after the IF; SUB recursion depth; NEXT mismatch
DIM I%, D%
LABEL L
I% = 1
IF I% = 1 THEN GOSUB L
PRINT "back after IF"
G(5)
DEEP(1)
END
L:
PRINT "in L"
RETURN
SUB G()
  PRINT "G ran"
END_SUB
SUB DEEP(N%)
  D% = N%
  DEEP(N% + 1)
END_SUB
