' A statement index that runs more than one text (one-line IF), and
' assignments whose target is created, freed and made anew between two runs
' of the same statement
DIM I%, N%
FOR I% = 1 TO 4
  IF MOD(I%, 2) = 0 THEN N% = N% + 10
  IF MOD(I%, 2) = 1 THEN N% = N% + 1
NEXT I%
PRINT N%
LABEL CAUGHT, BACK
ON_ERROR_GOTO CAUGHT
FOR I% = 1 TO 4
  X% = I% * 2
  PRINT "X% = "; X%
  BACK:
  IF I% = 1 THEN DIM X%
  IF I% = 2 THEN FREE X%
  IF I% = 3 THEN DIM X%
NEXT I%
OFF_ERROR_GOTO
DIM A
FOR I% = 1 TO 3
  A = I% / 4
  PRINT "A = "; A
  IF I% = 2 THEN FREE A
  IF I% = 2 THEN DIM A(3)
NEXT I%
END
CAUGHT:
PRINT "error "; ERROR_NUMBER; " at "; ERROR_LINE
GOTO BACK
