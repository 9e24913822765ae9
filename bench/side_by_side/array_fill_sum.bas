' An array filled, then summed
DIM A(100000), I%, S
FOR I% = 0 TO 99999
  A(I%) = I% * 2 + 1
NEXT I%
FOR I% = 0 TO 99999
  S = S + A(I%)
NEXT I%
PRINT S
END
