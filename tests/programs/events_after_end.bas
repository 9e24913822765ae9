' Two clicks after END: the first handler runs to RETURN, then the second;
' NUMBER_EVENTS counts the one still waiting
DIM N%
LABEL PRESSED
BUTTON 1
ON_CLICK 1, PRESSED
END
PRESSED:
N% = N% + 1
PRINT "handler "; N%; " begins, waiting: "; NUMBER_EVENTS
PAUSE 100
PRINT "handler "; N%; " ends"
RETURN
