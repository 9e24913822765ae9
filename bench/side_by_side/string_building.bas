' String building: a letter appended, the text cut back with MID$, its first
' character's code summed
DIM I%, S$, C%
FOR I% = 1 TO 100000
  S$ = S$ + CHR$(65 + MOD(I%, 26))
  IF LEN(S$) > 50 THEN S$ = MID$(S$, 11, 40)
  C% = MOD(C% + ASC(LEFT$(S$, 1)), 1000003)
NEXT I%
PRINT C%
END
