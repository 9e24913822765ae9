PRINT "never runs"
NEXT I
