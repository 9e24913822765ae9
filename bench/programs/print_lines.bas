' ITERATIONS 10000
' Lines printed on the main window (and, in console mode, standard output).
DIM I%
FOR I% = 1 TO 10000
  PRINT "Line "; I%; " of the benchmark"
NEXT I%
END
