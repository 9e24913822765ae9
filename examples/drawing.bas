' KESTRILON demo: a small landscape drawn with the 2D statements on a
' picture, a caption printed beside it, the picture processed, and a grid
' of the sun's colour along one row of pixels.
DIM I%, X%, Y%
PICTURE 1
LEFT 1, 20
TOP 1, 40
WIDTH 1, 320
HEIGHT 1, 220
2D_TARGET_IS 1

' Sky and sea.
2D_PEN_COLOR 135, 190, 235
2D_FILL_COLOR 135, 190, 235
2D_RECTANGLE 0, 0, 320, 140
2D_PEN_COLOR 30, 90, 160
2D_FILL_COLOR 30, 90, 160
2D_RECTANGLE 0, 140, 320, 220

' The sun and its rays.
2D_PEN_COLOR 240, 160, 0
2D_FILL_COLOR 255, 210, 0
2D_CIRCLE 250, 50, 25
2D_PEN_WIDTH 2
FOR I% = 0 TO 11
  X% = 250 + 40 * COS(I% * 3.14159 / 6)
  Y% = 50 + 40 * SIN(I% * 3.14159 / 6)
  2D_LINE 250 + 30 * COS(I% * 3.14159 / 6), 50 + 30 * SIN(I% * 3.14159 / 6), X%, Y%
NEXT I%

' A hill, outlined with a polyline and flooded green.
2D_PEN_WIDTH 1
2D_PEN_COLOR 20, 100, 20
2D_POLY_FROM 0, 140
FOR I% = 0 TO 16
  2D_POLY_TO I% * 10, 140 - 60 * SIN(I% * 3.14159 / 16)
NEXT I%
2D_FLOOD 80, 120, 60, 160, 60

' A boat with a hatched sail.
2D_PEN_COLOR 90, 50, 20
2D_FILL_COLOR 120, 70, 30
2D_RECTANGLE 200, 160, 270, 175
2D_PEN_COLOR 0, 0, 0
2D_LINE 235, 160, 235, 100
2D_FILL_COLOR 200, 0, 0
2D_FILL_DIAGONAL_CROSS
2D_RECTANGLE 237, 105, 265, 155
2D_FILL_ON

' Waves, dashed.
2D_PEN_COLOR 220, 235, 255
2D_PEN_DASH
FOR I% = 0 TO 3
  2D_LINE 10, 185 + I% * 9, 310, 185 + I% * 9
NEXT I%
2D_PEN_SOLID

' The sun copied into an IMAGE and pasted again at the top left.
IMAGE 2
2D_IMAGE_COPY 2, 220, 20, 280, 80
2D_IMAGE_PASTE 2, 10, 10

' The caption on the main window.
PRINT_LOCATE 360, 40
PRINT "A day at the sea"
PRINT_LOCATE 360, 60
PRINT "drawn with 2D statements"
PRINT_LOCATE 360, 80
PRINT "sun pixel: "; COLOR_PIXEL_RED(1, 250, 50); ","; COLOR_PIXEL_GREEN(1, 250, 50); ","; COLOR_PIXEL_BLUE(1, 250, 50)
BRIGHTNESS 1, 10

' A grid: the red, green and blue of every 40th pixel across the sun's row.
GRID 3
LEFT 3, 20
TOP 3, 280
WIDTH 3, 560
HEIGHT 3, 120
GRID_ROW 3, 4
GRID_COLUMN 3, 9
GRID_WRITE 3, 2, 1, "red"
GRID_WRITE 3, 3, 1, "green"
GRID_WRITE 3, 4, 1, "blue"
FOR I% = 2 TO 9
    X% = (I% - 2) * 40 + 10
    GRID_WRITE 3, 1, I%, "x=" + STR$(X%)
    GRID_WRITE 3, 2, I%, STR$(COLOR_PIXEL_RED(1, X%, 50))
    GRID_WRITE 3, 3, I%, STR$(COLOR_PIXEL_GREEN(1, X%, 50))
    GRID_WRITE 3, 4, I%, STR$(COLOR_PIXEL_BLUE(1, X%, 50))
NEXT I%
PRINT_LOCATE 360, 100
PRINT "grid cell (2,7): "; GRID_READ$(3, 2, 7)
END
