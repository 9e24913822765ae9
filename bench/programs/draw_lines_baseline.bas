' ITERATIONS 100000
' The same loop and arguments as draw_lines, through a statement that draws
' nothing: the difference is the drawing work.
DIM I%
FOR I% = 1 TO 100000
  2D_POLY_FROM MOD(I%, 600), 0
  2D_POLY_FROM 599 - MOD(I%, 600), 479
NEXT I%
END
