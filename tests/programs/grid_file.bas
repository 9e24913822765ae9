' A grid saved to a file, the file's lines printed, then loaded into a
' second grid of another size and read back cell by cell.
DIM R%, C%, LINE$, L$
GRID 1
GRID_ROW 1, 3 : GRID_COLUMN 1, 2
FOR R% = 1 TO 3
  FOR C% = 1 TO 2
    GRID_WRITE 1, R%, C%, CHR$(64 + R%) + STR$(C%)
  NEXT C%
NEXT R%
GRID_SAVE 1, 3, 2, "cells.txt"
FILE_OPEN_READ 1, "cells.txt"
WHILE FILE_EOF(1) = 0
  FILE_READLN 1, LINE$
  PRINT "[" + LINE$ + "]"
END_WHILE
FILE_CLOSE 1
GRID 2
GRID_ROW 2, 4 : GRID_COLUMN 2, 3
GRID_LOAD 2, "cells.txt"
L$ = ""
FOR R% = 1 TO 3
  FOR C% = 1 TO 2
    L$ = L$ + GRID_READ$(2, R%, C%) + " "
  NEXT C%
NEXT R%
PRINT L$
FILE_DELETE "cells.txt"
PRINT FILE_EXISTS("cells.txt")
END
