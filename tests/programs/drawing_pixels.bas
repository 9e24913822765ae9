' Draws on a picture and on the main window, processes the picture's pixels
' and reads every result back with COLOR_PIXEL_RED, _GREEN and _BLUE.
DIM X%, Y%
LABEL SHOW_PIXEL
PICTURE 1
2D_TARGET_IS 1

' A red line, one pixel high.
2D_PEN_COLOR 255, 0, 0
2D_LINE 10, 20, 90, 20
X% = 50
Y% = 20
GOSUB SHOW_PIXEL
Y% = 21
GOSUB SHOW_PIXEL

' A blue circle with a black outline, then an outline only.
2D_PEN_COLOR 0, 0, 0
2D_FILL_COLOR 0, 0, 255
2D_CIRCLE 50, 60, 20
X% = 50
Y% = 60
GOSUB SHOW_PIXEL
Y% = 40
GOSUB SHOW_PIXEL
2D_FILL_OFF
2D_CIRCLE 20, 90, 8
X% = 20
Y% = 90
GOSUB SHOW_PIXEL

' A flood fill inside a red frame stops at the frame.
2D_PEN_COLOR 255, 0, 0
2D_RECTANGLE 60, 80, 100, 100
2D_FILL_ON
2D_FLOOD 80, 90, 0, 255, 0
X% = 80
Y% = 90
GOSUB SHOW_PIXEL
X% = 60
GOSUB SHOW_PIXEL
X% = 102
GOSUB SHOW_PIXEL

' A block copied into an IMAGE and pasted at the top left.
IMAGE 2
2D_IMAGE_COPY 2, 40, 50, 60, 70
PRINT "image "; WIDTH(2); " x "; HEIGHT(2)
2D_IMAGE_PASTE 2, 0, 0
X% = 10
Y% = 10
GOSUB SHOW_PIXEL

' Picture processing on a mid-grey picture.
2D_PEN_COLOR 128, 128, 128
2D_FILL_COLOR 128, 128, 128
2D_RECTANGLE 0, 0, 105, 105
GAMMA 1, 50
X% = 30
Y% = 30
GOSUB SHOW_PIXEL
CONTRAST 1, 127
GOSUB SHOW_PIXEL
BRIGHTNESS 1, -100
GOSUB SHOW_PIXEL

' CLS paints the picture white.
CLS
GOSUB SHOW_PIXEL

' The main window has a surface of its own.
2D_TARGET_IS 0
2D_PEN_COLOR 0, 128, 0
2D_PEN_WIDTH 3
2D_LINE 0, 300, 200, 300
PRINT "main "; COLOR_PIXEL_RED(0, 100, 301); " "; COLOR_PIXEL_GREEN(0, 100, 301); " "; COLOR_PIXEL_BLUE(0, 100, 301)
2D_PEN_WIDTH 21
PRINT "not reached"
END

SHOW_PIXEL:
PRINT X%; ","; Y%; ": "; COLOR_PIXEL_RED(1, X%, Y%); " "; COLOR_PIXEL_GREEN(1, X%, Y%); " "; COLOR_PIXEL_BLUE(1, X%, Y%)
RETURN
