' A menu bar with a File menu; choosing its Quit entry runs the entry's handler
LABEL CHOSEN
MAIN_MENU 1
SUB_MENU 2
PARENT 2, 1
SUB_MENU 3
PARENT 3, 2
SUB_MENU 4
PARENT 4, 2
ON_CLICK 3, CHOSEN
ON_CLICK 4, CHOSEN
END
CHOSEN:
PRINT "menu entry "; NUMBER_CLICK
RETURN
