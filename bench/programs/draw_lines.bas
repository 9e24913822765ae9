' ITERATIONS 100000
' Lines on the main window: each statement draws on the surface; the window
' is repainted at the next event cycle, not once per line.
DIM I%
FOR I% = 1 TO 100000
  2D_LINE MOD(I%, 600), 0, 599 - MOD(I%, 600), 479
NEXT I%
END
