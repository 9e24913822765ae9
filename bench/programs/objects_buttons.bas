' ITERATIONS 9999
' 9,999 buttons created, then deleted, on a hidden FORM0: the widgets and
' the object table without painting
DIM I%
HIDE 0
FOR I% = 1 TO 9999
  BUTTON I%
NEXT I%
FOR I% = 1 TO 9999
  DELETE I%
NEXT I%
END
