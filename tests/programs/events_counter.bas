' A counter: every click on the button runs its handler, which prints the count
DIM N%
LABEL COUNT
BUTTON 1
ON_CLICK 1, COUNT
PRINT "ready"
END
COUNT:
N% = N% + 1
PRINT "clicks: "; N%; " (object "; NUMBER_CLICK; ")"
RETURN
