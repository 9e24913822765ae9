' Statements run again and again from what was kept of them, while the
' variables their conditions, targets and values name are freed or change kind
LABEL E1, E2, E3, EVEN
DIM K%, W%
ON_ERROR_GOTO E1
WHILE K% + W% < 5
  K% = K% + 1
  IF K% = 3 THEN FREE W%
END_WHILE
E1:
PRINT "WHILE: error "; ERROR_NUMBER; " at "; ERROR_LINE; ", K% = "; K%
DIM V%, U%, M%
U% = 2
ON_ERROR_GOTO E2
FOR M% = 1 TO 4
  V% = V% + U%
  PRINT "V% = "; V%
  IF M% = 2 THEN FREE U%
NEXT M%
E2:
PRINT "value: error "; ERROR_NUMBER; " at "; ERROR_LINE; ", M% = "; M%
DIM A(2)
ON_ERROR_GOTO E3
FOR M% = 1 TO 4
  A(1) = A(1) + M%
  PRINT "A(1) = "; A(1)
  IF M% = 2 THEN FREE A
  IF M% = 2 THEN DIM A
NEXT M%
E3:
PRINT "element: error "; ERROR_NUMBER; " at "; ERROR_LINE; ", M% = "; M%
OFF_ERROR_GOTO
DIM S$, G%
WHILE LEN(S$) < 5
  S$ = S$ + "ab"
END_WHILE
PRINT S$
FOR G% = 1 TO 5
  IF MOD(G%, 2) = 0 THEN GOSUB EVEN
  IF MOD(G%, 2) = 1 THEN SHOW(G%)
NEXT G%
END
EVEN:
PRINT "even "; G%
RETURN
SUB SHOW(N%)
  PRINT "odd "; N%
END_SUB
