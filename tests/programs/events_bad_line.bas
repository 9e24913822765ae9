' A script line that does not parse: nothing of the program runs
PRINT "never printed"
