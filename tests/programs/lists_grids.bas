' Lists and grids in console mode: fill each kind of list and a grid, then
' print what COUNT, ITEM_READ$, ITEM_INDEX and GRID_READ$ give; the errors
' of items and rows outside the object are caught; a grid file that cannot
' be opened is a fault that ON_ERROR_GOTO does not catch.
LABEL E1, E2, E3, E4, E5, E6
DIM I%, K%, R%, C%, L$
MEMO 1
COMBO 2
LIST 3
DLIST 4
FOR K% = 1 TO 4
  ITEM_ADD K%, "pear"
  ITEM_ADD K%, "Apple"
  ITEM_INSERT K%, 1, "fig"
  ITEM_INSERT K%, COUNT(K%) + 1, "banana"
NEXT K%
SORT 2 : SORT_ON 3 : SORT 4
ITEM_ADD 2, "cherry" : ITEM_ADD 3, "cherry" : ITEM_ADD 4, "cherry"
ITEM_DELETE 1, 2
FOR K% = 1 TO 4
  L$ = ""
  FOR I% = 1 TO COUNT(K%)
    L$ = L$ + ITEM_READ$(K%, I%) + " "
  NEXT I%
  PRINT OBJECT_TYPE(K%); ": "; COUNT(K%); " items: "; L$
NEXT K%
PRINT "chosen: "; ITEM_INDEX(3); " ["; ITEM_INDEX$(2); "]"
CLEAR 3
PRINT "after CLEAR: "; COUNT(3)
ON_ERROR_GOTO E1
ITEM_DELETE 4, 6
E1:
PRINT "ITEM_DELETE 6 of 5: "; ERROR_NUMBER
ON_ERROR_GOTO E2
ITEM_INSERT 1, 6, "x"
E2:
PRINT "ITEM_INSERT 6 of 3 lines: "; ERROR_NUMBER
ON_ERROR_GOTO E3
SORT 1
E3:
PRINT "SORT on a MEMO: "; ERROR_NUMBER
GRID 5
GRID_ROW 5, 4 : GRID_COLUMN 5, 3
FOR R% = 1 TO 4
  FOR C% = 1 TO 3
    GRID_WRITE 5, R%, C%, CHR$(64 + R%) + CHR$(48 + C%)
  NEXT C%
NEXT R%
GRID_ROW_DELETE 5, 2
GRID_COLUMN_INSERT 5, 2
GRID_WRITE 5, 1, 2, "new"
FOR R% = 1 TO 4
  L$ = ""
  FOR C% = 1 TO 4
    L$ = L$ + "[" + GRID_READ$(5, R%, C%) + "]"
  NEXT C%
  PRINT L$
NEXT R%
ON_ERROR_GOTO E4
GRID_ROW_FIXED 5, 3
E4:
PRINT "GRID_ROW_FIXED 3 of 3 rows: "; ERROR_NUMBER
ON_ERROR_GOTO E5
GRID_ROW_INSERT 5, 5
E5:
PRINT "GRID_ROW_INSERT 5 of 3 rows: "; ERROR_NUMBER
ON_ERROR_GOTO E6
GRID_LOAD 5, "no such grid file.txt"
E6:
PRINT "not here"
