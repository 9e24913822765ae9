' KESTRILON demo: grows with the interpreter.
DIM I%
FOR I% = 1 TO 5
  PRINT "Hello from KESTRILON, line "; I%
NEXT I%
END
