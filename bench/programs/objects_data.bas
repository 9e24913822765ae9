' ITERATIONS 9999
' 9,999 objects without a window (string lists) created, then deleted: the
' object table, the event pass of every creation and the deletion
DIM I%
FOR I% = 1 TO 9999
  DLIST I%
NEXT I%
FOR I% = 1 TO 9999
  DELETE I%
NEXT I%
END
