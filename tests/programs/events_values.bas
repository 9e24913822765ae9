' What scripted actions leave in the objects: a ticked CHECK, a chosen
' OPTION of two, a moved TRACK_BAR and SPIN, a MEMO's text, the mouse on a PICTURE
LABEL SHOW_VALUES
CHECK 1
OPTION 2
TRACK_BAR 3
SPIN 4
MEMO 5
PICTURE 6
OPTION 7
TOP 2, 30
TOP 7, 30
LEFT 7, 150
TOP 3, 60
TOP 4, 120
TOP 5, 150
TOP 6, 250
ON_CLICK 0, SHOW_VALUES
END
SHOW_VALUES:
PRINT "checked "; CHECKED(1); " "; CHECKED(2); " "; CHECKED(7)
PRINT "positions "; POSITION(3); " "; POSITION(4)
PRINT "memo "; TEXT$(5)
PRINT "left down "; MOUSE_LEFT_DOWN(6); " at "; MOUSE_X_LEFT_DOWN(6); ","; MOUSE_Y_LEFT_DOWN(6)
PRINT "right up "; MOUSE_RIGHT_UP(6); " at "; MOUSE_X_RIGHT_UP(6); ","; MOUSE_Y_RIGHT_UP(6)
PRINT "mouse at "; MOUSE_X_POSITION(6); ","; MOUSE_Y_POSITION(6)
RETURN
