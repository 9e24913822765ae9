' ITERATIONS 1000
' 1,000 buttons created, then deleted. New buttons all sit at the default
' place, so the repaint after each creation paints every button made before:
' the time per button grows with their number (9,999 take minutes).
DIM I%
FOR I% = 1 TO 1000
  BUTTON I%
NEXT I%
FOR I% = 1 TO 1000
  DELETE I%
NEXT I%
END
