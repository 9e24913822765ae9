' Closing a FORM runs its close handler and hides it; closing FORM0 runs
' FORM0's close handler, then the interpreter ends
LABEL FORM_CLOSED, MAIN_CLOSED
FORM 1
ON_CLOSE 1, FORM_CLOSED
ON_CLOSE 0, MAIN_CLOSED
END
FORM_CLOSED:
PRINT "form "; 1; " closed"
RETURN
MAIN_CLOSED:
PRINT "main window closed"
RETURN
