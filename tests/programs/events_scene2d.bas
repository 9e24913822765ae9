' A SCENE2D takes clicks, mouse buttons and keys: its mouse positions count
' from the box's top left, wherever the box is.
LABEL CLICKED_SCENE, KEY_ON_SCENE
SCENE2D 3
LEFT 3, 50
TOP 3, 40
ON_CLICK 3, CLICKED_SCENE
ON_KEY_DOWN 3, KEY_ON_SCENE
END
CLICKED_SCENE:
PRINT "click on "; NUMBER_CLICK; ", left button down at "; MOUSE_X_LEFT_DOWN(3); ","; MOUSE_Y_LEFT_DOWN(3); ", clicked "; CLICKED(3)
RETURN
KEY_ON_SCENE:
PRINT "key "; KEY_DOWN_CODE; " on "; NUMBER_KEY_DOWN
RETURN
