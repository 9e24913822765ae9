' WHILE loop with an IF over integers
DIM K%, C%
WHILE K% < 200000
  K% = K% + 1
  IF MOD(K%, 3) = 0 THEN C% = C% + 1
END_WHILE
PRINT C%
END
