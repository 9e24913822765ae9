PRINT "after the mark"
PRINT 1+1
