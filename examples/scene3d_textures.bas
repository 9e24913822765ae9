' KESTRILON demo: 3D textures, a sky box and an animated actor. The
' pictures are drawn here with the 2D statements and saved as bitmap files:
' a checkered floor tiled over a plane, and the six faces of a sky box. A
' crate takes its texture straight from an IMAGE object. The walking figure
' is a small Quake II model (MD2) that this program writes itself, byte by
' byte: ten frames named "walk1" .. "walk8", "stand1", "stand2", which the
' actor groups into the animations "walk" and "stand".
' A scene on FORM0 does not advance its cadencer by itself: the figure shows
' its first stride. Put the SCENE3D on a FORM to see it walk.
DIM I%, J%, K%, F%, B%, V%, S, X, Y, Z, T%(36)
DIM FLOOR$, SIDE$, TOP$, GROUND$, MODEL$, NAME$

CAPTION 0, "KESTRILON 3D textures"
FLOOR$ = "kestrilon_demo_floor.bmp"
SIDE$ = "kestrilon_demo_sky_side.bmp"
TOP$ = "kestrilon_demo_sky_top.bmp"
GROUND$ = "kestrilon_demo_sky_ground.bmp"
MODEL$ = "kestrilon_demo_walker.md2"

' ---- The pictures, drawn on a hidden PICTURE.
PICTURE 20
HIDE 20
WIDTH 20, 128
HEIGHT 20, 128
2D_TARGET_IS 20

' The floor: a checkerboard of two stones.
FOR I% = 0 TO 3
  FOR K% = 0 TO 3
    IF MOD(I% + K%, 2) = 0
      2D_PEN_COLOR 200, 190, 160
      2D_FILL_COLOR 200, 190, 160
    ELSE
      2D_PEN_COLOR 120, 90, 60
      2D_FILL_COLOR 120, 90, 60
    END_IF
    2D_RECTANGLE I% * 32, K% * 32, I% * 32 + 32, K% * 32 + 32
  NEXT K%
NEXT I%
FILE_SAVE 20, FLOOR$

' A crate for the IMAGE: a frame, planks and a brace.
2D_PEN_COLOR 90, 55, 20
2D_FILL_COLOR 170, 120, 60
2D_PEN_WIDTH 10
2D_RECTANGLE 4, 4, 124, 124
2D_LINE 0, 0, 128, 128
2D_PEN_WIDTH 3
FOR I% = 1 TO 3
  2D_LINE 0, I% * 32, 128, I% * 32
NEXT I%
2D_PEN_WIDTH 1
IMAGE 21
2D_IMAGE_COPY 21, 0, 0, 128, 128

' The sky's sides: blue growing pale toward the horizon, distant hills.
FOR I% = 0 TO 127
  2D_PEN_COLOR 60 + I%, 110 + I% / 2, 220
  2D_LINE 0, I%, 128, I%
NEXT I%
2D_PEN_COLOR 70, 120, 80
2D_FILL_COLOR 70, 120, 80
2D_CIRCLE 30, 150, 40
2D_CIRCLE 100, 160, 45
FILE_SAVE 20, SIDE$
' The top: the sky's deep blue; the bottom: grass.
2D_PEN_COLOR 60, 110, 220
2D_FILL_COLOR 60, 110, 220
2D_RECTANGLE 0, 0, 128, 128
FILE_SAVE 20, TOP$
2D_PEN_COLOR 70, 120, 80
2D_FILL_COLOR 70, 120, 80
2D_RECTANGLE 0, 0, 128, 128
FILE_SAVE 20, GROUND$

' ---- The walking figure: five boxes (body, head, two legs and a hat),
' each eight vertices and twelve triangles. Coordinates are the format's
' own (x forward, y left, z up), stored as bytes b for b / 16 - 8.
FILEBIN_OPEN_WRITE 1, MODEL$
' The header: mark, version, skin size, frame size, counts, offsets.
PUT_TEXT("IDP2", 4)
FOR I% = 1 TO 16
  READ V%
  PUT_INT(V%)
NEXT I%
FOR I% = 1 TO 36
  READ V%
  T%(I%) = V%
NEXT I%
' One texture coordinate (the skin's corner), then the triangles.
PUT_INT(0)
FOR B% = 0 TO 4
  FOR I% = 1 TO 36
    PUT_SHORT(B% * 8 + T%(I%))
    IF MOD(I%, 3) = 0
      PUT_SHORT(0)
      PUT_SHORT(0)
      PUT_SHORT(0)
    END_IF
  NEXT I%
NEXT B%
' The frames: the legs swing opposite ways, the body bobs.
FOR F% = 0 TO 9
  IF F% < 8
    S = 1.3 * SIN(F% * 45 * 3.14159 / 180 + 0.8)
    NAME$ = "walk" + CHR$(49 + F%)
  ELSE
    S = 0
    NAME$ = "stand" + CHR$(41 + F%)
  END_IF
  ' Scale 1/16 and translation -8 on each axis, as IEEE single bytes.
  FOR I% = 1 TO 3
    PUT_BYTES(0, 0, 128, 61)
  NEXT I%
  FOR I% = 1 TO 3
    PUT_BYTES(0, 0, 0, 193)
  NEXT I%
  PUT_TEXT(NAME$, 16)
  ' Body, head, left leg, right leg, a hat.
  BOX(-0.6, 0.6, -1, 1, -0.4 + ABS(S) / 8, 2.2 + ABS(S) / 8, 0)
  BOX(-0.5, 0.5, -0.5, 0.5, 2.4 + ABS(S) / 8, 3.4 + ABS(S) / 8, 0)
  BOX(-0.35, 0.35, 0.15, 0.85, -3.6, -0.4, S)
  BOX(-0.35, 0.35, -0.85, -0.15, -3.6, -0.4, 0 - S)
  BOX(-0.7, 0.7, -0.7, 0.7, 3.4 + ABS(S) / 8, 3.6 + ABS(S) / 8, 0)
NEXT F%
FILEBIN_CLOSE 1

' ---- The scene.
SCENE3D 1
WIDTH 1, 480
HEIGHT 1, 360

' The sky box: six faces, named "Top", "Bottom", "Left" ... in its library.
3D_SKYBOX 1
3D_LOAD_TEXTURE_TOP 1, TOP$
3D_LOAD_TEXTURE_BOTTOM 1, GROUND$
3D_LOAD_TEXTURE_LEFT 1, SIDE$
3D_LOAD_TEXTURE_RIGHT 1, SIDE$
3D_LOAD_TEXTURE_FRONT 1, SIDE$
3D_LOAD_TEXTURE_BACK 1, SIDE$

' The floor: the checkerboard repeated on each of 6 x 6 tiles.
3D_PLANE 2
3D_X_ROTATE 2, 90
3D_Y_POSITION 2, -1.2
3D_SCALE 2, 1.2, 1.2, 1
3D_U_TILE 2, 6
3D_V_TILE 2, 6
3D_LOAD_TEXTURE 2, FLOOR$

' A crate and a ball with the IMAGE's picture.
3D_CUBE 3, 0.9
3D_POSITION 3, 1.8, -0.75, -0.5
3D_Y_ROTATE 3, 30
3D_IMAGE_TEXTURE 3, 21
3D_SPHERE 4, 0.5
3D_POSITION 4, -2, -0.7, -1
3D_LOAD_TEXTURE 4, FLOOR$

' The walker, loaded from its MD2 file, coloured by the sky's blue picture,
' walking in a loop.
3D_ACTOR 5
3D_LOAD_OBJECT 5, MODEL$
3D_SCALE 5, 0.25, 0.25, 0.25
3D_POSITION 5, 0, -0.3, 0
3D_Y_ROTATE 5, 30
3D_LOAD_TEXTURE 5, TOP$
3D_ANIMATION_LOOP 5, 0

CAM_POSITION 0.5, 1.2, 5.5
POINT_POSITION 0, -0.2, 0
LIGHT_POSITION 3, 6, 6

FILE_DELETE FLOOR$
FILE_DELETE SIDE$
FILE_DELETE TOP$
FILE_DELETE GROUND$
FILE_DELETE MODEL$

PRINT_TARGET_IS 1
PRINT "Frames: "; O3D_FRAME_COUNT(5); ", animations: "; O3D_ANIMATION_COUNT(5)
PRINT "walk: frames "; O3D_ANIMATION_FRAME_START(5, 0); " to "; O3D_ANIMATION_FRAME_END(5, 0)
PRINT_TARGET_IS 0
PRINT "The walker has "; O3D_FRAME_COUNT(5); " frames in "; O3D_ANIMATION_COUNT(5); " animations"
END

' Bytes of the file.
SUB PUT_BYTES(A%, B%, C%, D%)
  FILEBIN_WRITE 1, A%
  FILEBIN_WRITE 1, B%
  FILEBIN_WRITE 1, C%
  FILEBIN_WRITE 1, D%
END_SUB

SUB PUT_INT(N%)
  PUT_BYTES(MOD(N%, 256), MOD(INT(N% / 256), 256), MOD(INT(N% / 65536), 256), 0)
END_SUB

SUB PUT_SHORT(N%)
  FILEBIN_WRITE 1, MOD(N%, 256)
  FILEBIN_WRITE 1, INT(N% / 256)
END_SUB

' The text, then zeros up to the length.
SUB PUT_TEXT(T$, L%)
  FOR J% = 1 TO L%
    IF J% <= LEN(T$)
      FILEBIN_WRITE 1, ASC(MID$(T$, J%, 1))
    ELSE
      FILEBIN_WRITE 1, 0
    END_IF
  NEXT J%
END_SUB

' The eight vertices of a box, its bottom moved forward by D.
SUB BOX(XA, XB, YA, YB, ZA, ZB, D)
  FOR J% = 0 TO 7
    IF BIN_AND(J%, 1) = 0
      X = XA
    ELSE
      X = XB
    END_IF
    IF BIN_AND(J%, 2) = 0
      Y = YA
    ELSE
      Y = YB
    END_IF
    IF BIN_AND(J%, 4) = 0
      Z = ZA
      X = X + D
    ELSE
      Z = ZB
    END_IF
    PUT_BYTES(INT((X + 8) * 16 + 0.5), INT((Y + 8) * 16 + 0.5), INT((Z + 8) * 16 + 0.5), 0)
  NEXT J%
END_SUB

' Header: version 8, skin 1 x 1, frame size 40 + 4 x 40, 0 skins, 40
' vertices, 1 texture coordinate, 60 triangles, 0 GL commands, 10 frames,
' then the offsets of skins, texture coordinates, triangles, frames, GL
' commands and the end.
DATA 8, 1, 1, 200, 0, 40, 1, 60, 0, 10, 68, 68, 72, 792, 2792, 2792
' The twelve triangles of a box, by its vertex numbers 0 .. 7.
DATA 0, 2, 1, 1, 2, 3, 4, 5, 7, 4, 7, 6
DATA 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5
DATA 0, 1, 5, 0, 5, 4, 2, 6, 7, 2, 7, 3
