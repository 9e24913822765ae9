' A click during PAUSE 2000: the pause runs to its end, then the handler, then the statement after PAUSE
LABEL PRESSED
BUTTON 1
ON_CLICK 1, PRESSED
PRINT "pausing"
PAUSE 2000
PRINT "after the pause"
END
PRESSED:
PRINT "handler"
RETURN
