' Element assignments run again and again from their kept target, while the
' array they name is indexed out of its bounds, freed, or made again with
' another size or shape
LABEL E1, E2, E3, E4, E5
DIM A(3), I%, J%
ON_ERROR_GOTO E1
FOR I% = 0 TO 5
  A(I%) = I% * 2 + 0.5
  PRINT "A("; I%; ") = "; A(I%)
NEXT I%
E1:
PRINT "bounds: error "; ERROR_NUMBER; " at "; ERROR_LINE; ", I% = "; I%
ON_ERROR_GOTO E2
FOR I% = 1 TO 4
  A(1) = I%
  PRINT "A(1) = "; A(1)
  IF I% = 2 THEN FREE A
  IF I% = 2 THEN DIM A(2, 2)
NEXT I%
E2:
PRINT "shape: error "; ERROR_NUMBER; " at "; ERROR_LINE; ", I% = "; I%
FREE A
DIM A(1)
FOR I% = 1 TO 3
  A(I% - 1) = I%
  PRINT "A("; I% - 1; ") = "; A(I% - 1)
  IF I% = 1 THEN FREE A
  IF I% = 1 THEN DIM A(5)
NEXT I%
DIM M(2, 2)
ON_ERROR_GOTO E3
FOR I% = 0 TO 3
  FOR J% = 0 TO 1
    M(I%, J%) = I% * 10 + J%
  NEXT J%
  PRINT "M("; I%; ", 1) = "; M(I%, 1)
NEXT I%
E3:
PRINT "2D bounds: error "; ERROR_NUMBER; " at "; ERROR_LINE; ", I% = "; I%
DIM B(2), S$
S$ = "1"
ON_ERROR_GOTO E4
FOR I% = 1 TO 3
  B(I%) = I%
  PRINT "B("; I%; ") = "; B(I%)
  IF I% = 2 THEN FREE B
NEXT I%
E4:
PRINT "freed: error "; ERROR_NUMBER; " at "; ERROR_LINE; ", I% = "; I%
DIM B(2)
ON_ERROR_GOTO E5
FOR I% = 1 TO 2
  B(VAL(S$)) = I%
  PRINT "B(1) = "; B(1)
  S$ = "x"
NEXT I%
E5:
PRINT "index: error "; ERROR_NUMBER; " at "; ERROR_LINE; ", I% = "; I%
END
