' A script that clicks an object the program never made
LABEL PRESSED
BUTTON 1
ON_CLICK 1, PRESSED
PRINT "ready"
END
PRESSED:
PRINT "handler"
RETURN
