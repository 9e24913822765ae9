' 1,000 cubes in a 10 x 10 x 10 block, every one moved at each frame by
' the program loop, which then lets the window repaint (DISPLAY).
DIM I%, F%, X%, Y%, Z%
SCENE3D 1
WIDTH 1, 400
HEIGHT 1, 300
FOR I% = 1 TO 1000
  X% = MOD(I% - 1, 10)
  Y% = MOD(INT((I% - 1) / 10), 10)
  Z% = INT((I% - 1) / 100)
  3D_CUBE I%, 0.3
  3D_POSITION I%, X% - 4.5, Y% - 4.5, 0 - Z% * 0.8
  3D_COLOR I%, 25 * X%, 25 * Y%, 25 * Z%
NEXT I%
CAM_POSITION 0, 0, 14
FOR F% = 1 TO 200
  FOR I% = 1 TO 1000
    3D_Y_ROTATE I%, F% * 3
  NEXT I%
  DISPLAY
NEXT F%
END
