PRINT "go"
STOP
PRINT "not reached"
