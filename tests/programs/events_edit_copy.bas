' An EDIT whose change handler copies its text to an ALPHA and prints it
LABEL CHANGED
EDIT 1
ALPHA 2
ON_CHANGE 1, CHANGED
END
CHANGED:
CAPTION 2, TEXT$(1)
PRINT "copied: "; CAPTION$(2)
RETURN
