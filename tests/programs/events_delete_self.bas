' A handler deletes the button that was clicked; the program goes on serving events
LABEL GONE, FORM_CLICKED
BUTTON 1
ON_CLICK 1, GONE
ON_CLICK 0, FORM_CLICKED
END
GONE:
DELETE 1
PRINT "button deleted"
RETURN
FORM_CLICKED:
PRINT "FORM0 clicked"
RETURN
