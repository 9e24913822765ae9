' A thousand clicks queued at once while the program is idle: the queue holds 999
LABEL PRESSED
BUTTON 1
ON_CLICK 1, PRESSED
PRINT "ready"
END
PRESSED:
PRINT "handler"
RETURN
