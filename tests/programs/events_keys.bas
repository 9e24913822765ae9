' Key handlers print the virtual-key code, the modifier code and the object:
' FORM0's, an EDIT's, and a BUTTON's whose keys FORM0 does not take too
LABEL PRESSED, RELEASED
EDIT 1
BUTTON 2
ON_KEY_DOWN 0, PRESSED
ON_KEY_UP 0, RELEASED
ON_KEY_DOWN 1, PRESSED
ON_KEY_DOWN 2, PRESSED
END
PRESSED:
PRINT "down "; KEY_DOWN_CODE; " special "; KEY_DOWN_SPECIAL; " on "; NUMBER_KEY_DOWN
RETURN
RELEASED:
PRINT "up "; KEY_UP_CODE; " special "; KEY_UP_SPECIAL; " on "; NUMBER_KEY_UP
RETURN
