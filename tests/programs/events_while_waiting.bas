' A click reaches its handler while a WHILE loop waits for it: the loop lets
' events through, however fast it turns
DIM CLICKS%, TURNS%
LABEL CLICKED
BUTTON 1
ON_CLICK 1, CLICKED
WHILE CLICKS% = 0
  TURNS% = TURNS% + 1
END_WHILE
PRINT "seen by WHILE: "; CLICKS%
END
CLICKED:
CLICKS% = CLICKS% + 1
RETURN
