' KESTRILON demo: loops, a SUB, DATA and an error caught by ON_ERROR_GOTO.
DIM I%, TOTAL, NAME$, PRICE, T(3)
LABEL PROBLEM, AFTER_PROBLEM

PRINT "A small shop, read from DATA:"
FOR I% = 1 TO 3
  READ NAME$
  READ PRICE
  T(I%) = PRICE
  LINE_OUT(NAME$, PRICE)
NEXT I%

TOTAL = 0
I% = 1
WHILE I% <= 3
  TOTAL = TOTAL + T(I%)
  I% = I% + 1
END_WHILE
PRINT "Total: "; TOTAL

PRINT "Squares: ";
I% = 0
REPEAT
  I% = I% + 1
  PRINT I% * I%; " ";
UNTIL I% = 5
PRINT

ON_ERROR_GOTO PROBLEM
T(7) = 1
AFTER_PROBLEM:
PRINT "Bye!"
END

PROBLEM:
PRINT "Caught error "; ERROR_NUMBER; " on line "; ERROR_LINE; ": "; ERROR_TYPE$
GOTO AFTER_PROBLEM

SUB LINE_OUT(N$, P)
  PRINT "  "; N$; " costs "; P
END_SUB

DATA "apples", 1.25, "bread", 2.5
DATA "cheese", 4.75
