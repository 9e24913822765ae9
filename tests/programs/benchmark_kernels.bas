' The kernels of the side-by-side benchmark, smaller: their checksums must not
' change whatever path the statements and expressions take
DIM I%, S, K%, C%, T$, D%, A(2000), G%
LABEL ADD_STEP
FOR I% = 1 TO 2000
  S = S + I% * 3
NEXT I%
PRINT S
WHILE K% < 2000
  K% = K% + 1
  IF MOD(K%, 3) = 0 THEN C% = C% + 1
END_WHILE
PRINT C%
FOR I% = 1 TO 2000
  T$ = T$ + CHR$(65 + MOD(I%, 26))
  IF LEN(T$) > 50 THEN T$ = MID$(T$, 11, 40)
  D% = MOD(D% + ASC(LEFT$(T$, 1)), 1000003)
NEXT I%
PRINT D%; " "; T$
S = 0
FOR I% = 0 TO 1999
  A(I%) = I% * 2 + 1
NEXT I%
FOR I% = 0 TO 1999
  S = S + A(I%)
NEXT I%
PRINT S
FOR I% = 1 TO 2000
  GOSUB ADD_STEP
NEXT I%
PRINT G%
S = 0
FOR I% = 1 TO 2000
  S = S + I% / 7
NEXT I%
PRINT S
END
ADD_STEP:
G% = G% + 2
RETURN
