' Numeric FOR loop: a multiply-add into a real
DIM I%, S
FOR I% = 1 TO 200000
  S = S + I% * 3
NEXT I%
PRINT S
END
