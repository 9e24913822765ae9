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
' A zero step goes on while the variable is not below the end; an integer
' loop whose step rounds to zero never passes the end.
K% = 0
FOR I = 3 TO 1 STEP 0
  K% = K% + 1
  IF K% = 1000 THEN EXIT_FOR
NEXT I
PRINT "zero step "; K%; " "; I
FOR J% = 1 TO 3 STEP 0.4
  K% = K% + 1
  IF K% = 2000 THEN EXIT_FOR
NEXT J%
PRINT "rounded to zero "; K%; " "; J%
END
