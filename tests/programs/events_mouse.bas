' Presses and releases of the mouse on FORM0 and on a PICTURE make clicks
' and double clicks; a right-button release outside makes none
LABEL CLICKED_ONE, DOUBLE_ONE
PICTURE 1
ON_CLICK 0, CLICKED_ONE
ON_CLICK 1, CLICKED_ONE
ON_DOUBLE_CLICK 1, DOUBLE_ONE
END
CLICKED_ONE:
PRINT "click on "; NUMBER_CLICK
RETURN
DOUBLE_ONE:
PRINT "double click on "; NUMBER_DOUBLE_CLICK
RETURN
