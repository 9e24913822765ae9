' KESTRILON sprites: a small game on a SCENE2D. Move the ship with the
' arrow keys and catch the stars; a comet drifts across the sky with every
' tick of a timer, and the ship must keep away from it. The pictures are
' drawn here with the 2D statements: the sky and the ship are saved as
' bitmap files and loaded back (FILE_LOAD, SPRITE_FILE_LOAD), the star and
' the comet go to the sprites straight from IMAGE objects.
DIM X%, Y%, CX%, CY%, DX%, DY%, SX%, SY%, TICKS%, STARS%, HITS%, I%, K%
DIM SKY$, SHIP$
LABEL KEY_PRESSED, TICK, NEW_STAR, CAUGHT, SHOW_SCORE

CAPTION 0, "KESTRILON sprites"
WIDTH 0, 460
HEIGHT 0, 430
SKY$ = "kestrilon_sprites_sky.bmp"
SHIP$ = "kestrilon_sprites_ship.bmp"

' ---- The pictures, drawn on a hidden PICTURE.
PICTURE 20
HIDE 20
WIDTH 20, 400
HEIGHT 20, 300
2D_TARGET_IS 20

' The sky: a gradient, stars, a moon and hills.
FOR I% = 0 TO 299
  2D_PEN_COLOR 10, 10 + I% / 10, 40 + I% / 3
  2D_LINE 0, I%, 400, I%
NEXT I%
FOR I% = 1 TO 90
  K% = 150 + MOD(I% * 37, 105)
  2D_PEN_COLOR K%, K%, K%
  2D_POINT MOD(I% * 97, 400), MOD(I% * 61, 230)
NEXT I%
2D_PEN_COLOR 230, 230, 200
2D_FILL_COLOR 240, 240, 210
2D_CIRCLE 330, 60, 28
2D_PEN_COLOR 10, 20, 60
2D_FILL_COLOR 10, 20, 60
2D_CIRCLE 342, 52, 26
2D_PEN_COLOR 20, 60, 35
2D_FILL_COLOR 25, 80, 45
2D_CIRCLE 300, 470, 210
2D_PEN_COLOR 15, 50, 30
2D_FILL_COLOR 20, 65, 38
2D_CIRCLE 60, 430, 170
FILE_SAVE 20, SKY$

' The ship, on black: black is what a sprite lets through.
2D_PEN_COLOR 0, 0, 0
2D_FILL_COLOR 0, 0, 0
2D_RECTANGLE 0, 0, 400, 300
2D_PEN_COLOR 190, 200, 220
2D_POLY_FROM 16, 0
2D_POLY_TO 31, 25
2D_POLY_TO 0, 25
2D_POLY_TO 16, 0
2D_FLOOD 16, 14, 190, 200, 220
2D_PEN_COLOR 40, 90, 200
2D_FILL_COLOR 90, 170, 255
2D_CIRCLE 16, 15, 4
2D_PEN_COLOR 255, 120, 0
2D_FILL_COLOR 255, 200, 0
2D_RECTANGLE 10, 26, 22, 30
IMAGE 21
2D_IMAGE_COPY 21, 0, 0, 32, 31
FILE_SAVE 21, SHIP$

' The star and the comet.
2D_PEN_COLOR 0, 0, 0
2D_FILL_COLOR 0, 0, 0
2D_RECTANGLE 0, 0, 400, 300
2D_PEN_COLOR 255, 220, 0
2D_FILL_COLOR 255, 240, 80
2D_POLY_FROM 8, 0
2D_POLY_TO 10, 6
2D_POLY_TO 16, 7
2D_POLY_TO 11, 10
2D_POLY_TO 13, 16
2D_POLY_TO 8, 12
2D_POLY_TO 3, 16
2D_POLY_TO 5, 10
2D_POLY_TO 0, 7
2D_POLY_TO 6, 6
2D_POLY_TO 8, 0
2D_FLOOD 8, 9, 255, 240, 80
IMAGE 22
2D_IMAGE_COPY 22, 0, 0, 17, 17
2D_PEN_COLOR 0, 0, 0
2D_FILL_COLOR 0, 0, 0
2D_RECTANGLE 0, 0, 400, 300
FOR I% = 0 TO 5
  2D_PEN_COLOR 60 + I% * 30, 20 + I% * 20, 20
  2D_FILL_COLOR 80 + I% * 30, 30 + I% * 20, 20
  2D_CIRCLE 6 + I% * 5, 10, 2 + I%
NEXT I%
2D_PEN_COLOR 255, 255, 220
2D_FILL_COLOR 255, 255, 255
2D_CIRCLE 36, 10, 7
IMAGE 23
2D_IMAGE_COPY 23, 0, 0, 45, 21

' ---- The scene and its sprites, below the lines that PRINT writes.
SCENE2D 1
LEFT 1, 30
TOP 1, 76
WIDTH 1, 400
HEIGHT 1, 300
FILE_LOAD 1, SKY$
FILE_DELETE SKY$

SPRITE 2
SPRITE_IMAGE_LOAD 2, 22
SPRITE 3
SPRITE_IMAGE_LOAD 3, 23
SPRITE 1
SPRITE_FILE_LOAD 1, SHIP$
FILE_DELETE SHIP$
SPRITE_SCALE 1, 1.25, 1.25
X% = 180
Y% = 230
SPRITE_POSITION 1, X%, Y%
CX% = -40
CY% = 40
DX% = 6
DY% = 2
SPRITE_POSITION 3, CX%, CY%
GOSUB NEW_STAR

ALPHA 30
LEFT 30, 30
TOP 30, 54
WIDTH 30, 400
GOSUB SHOW_SCORE
ALPHA 31
LEFT 31, 30
TOP 31, 384
WIDTH 31, 400
CAPTION 31, "Arrow keys move the ship: catch the stars, dodge the comet."

ON_KEY_DOWN 0, KEY_PRESSED
TIMER 40
TIMER_INTERVAL 40, 50
ON_TIMER 40, TICK
PRINT "Ship at "; SPRITE_X_POSITION(1); ","; SPRITE_Y_POSITION(1); ", "; SPRITE_WIDTH(1); "x"; SPRITE_HEIGHT(1); " pixels; "; NUMBER_SPRITES; " sprites on scene "; NUMBER_SPRITE_TARGET
END

' An arrow key moves the ship, which stays inside the scene.
KEY_PRESSED:
K% = KEY_DOWN_CODE
IF K% = 37 THEN X% = MAX(X% - 10, 0)
IF K% = 39 THEN X% = MIN(X% + 10, 400 - SPRITE_WIDTH(1))
IF K% = 38 THEN Y% = MAX(Y% - 10, 0)
IF K% = 40 THEN Y% = MIN(Y% + 10, 300 - SPRITE_HEIGHT(1))
SPRITE_POSITION 1, X%, Y%
IF ABS(X% + 20 - SX% - 8) < 20 AND ABS(Y% + 19 - SY% - 8) < 20 THEN GOSUB CAUGHT
RETURN

CAUGHT:
STARS% = STARS% + 1
PRINT "Star "; STARS%; " caught at "; SX%; ","; SY%
GOSUB NEW_STAR
GOSUB SHOW_SCORE
RETURN

' The next star appears at a place that follows from the number caught.
NEW_STAR:
SX% = 20 + MOD(STARS% * 157 + 70, 350)
SY% = 20 + MOD(STARS% * 83 + 110, 180)
SPRITE_POSITION 2, SX%, SY%
RETURN

' The comet drifts and comes back on the left; a touch costs a life.
TICK:
TICKS% = TICKS% + 1
CX% = CX% + DX%
CY% = CY% + DY%
IF CX% > 400 THEN CX% = -45
IF CY% > 200 OR CY% < 10 THEN DY% = -DY%
SPRITE_POSITION 3, CX%, CY%
IF ABS(X% + 20 - CX% - 36) < 22 AND ABS(Y% + 19 - CY% - 10) < 20 THEN HITS% = HITS% + 1
IF MOD(TICKS%, 10) = 0 THEN GOSUB SHOW_SCORE
RETURN

SHOW_SCORE:
CAPTION 30, "Stars: " + STR$(STARS%) + "    Comet hits: " + STR$(HITS%) + "    Time: " + STR$(TICKS% / 20) + " s"
RETURN
