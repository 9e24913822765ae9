DIM X, Y
X = 1
IF X = 1 THEN PRINT "one line"
IF X = 2 THEN PRINT "not printed"
IF X = 1 THEN PRINT "a" : PRINT "b"
IF X = 2
  PRINT "no"
ELSE
  PRINT "else branch"
END_IF
IF (X = 1) AND ((Y + 1) = 1)
  PRINT "both"
END_IF
END
