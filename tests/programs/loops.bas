' FOR, WHILE and REPEAT loops with their EXIT statements
DIM I, J%, K%, S%
FOR I = 5 TO 1
  PRINT "once "; I
NEXT I
PRINT "after "; I
FOR I = 1 TO 5 STEP -1
  PRINT "down once"
NEXT I
PRINT "after "; I
FOR J% = 1 TO 10 STEP 3
  PRINT J%;
NEXT J%
PRINT
K% = 0
WHILE K% < 3
  S% = 0
  WHILE 1 = 1
    S% = S% + 1
    IF S% = 2 THEN EXIT_WHILE
  END_WHILE
  K% = K% + 1
  PRINT K%; "-"; S%
END_WHILE
K% = 0
REPEAT
  K% = K% + 2
  IF K% > 6 THEN EXIT_REPEAT
UNTIL K% >= 100
PRINT "repeat "; K%
FOR J% = 1 TO 100
  IF J% = 4 THEN EXIT_FOR
NEXT J%
PRINT "exit for "; J%
END
