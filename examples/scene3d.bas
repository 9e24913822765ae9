' KESTRILON demo: a 3D scene. A teapot on a tiled floor, a ring of cubes
' turned one by one, a torus, a cone and a sphere, a title in 3D letters,
' a polyline, the axes of the scene, and a light fog; a caption printed in
' front of the view. The O3D_ functions read the objects back.
DIM I%, A
SCENE3D 1
WIDTH 1, 480
HEIGHT 1, 360
COLOR 1, 235, 240, 250

' The floor, laid flat below the objects.
3D_PLANE 1
3D_X_ROTATE 1, 90
3D_Y_POSITION 1, -1
3D_COLOR 1, 60, 70, 90

' The teapot in the middle.
3D_TEAPOT 2
3D_SCALE 2, 1.6, 1.6, 1.6
3D_Y_POSITION 2, -0.2
3D_COLOR 2, 120, 30, 20

' A ring of cubes, each turned to face along the ring.
FOR I% = 0 TO 7
  A = I% * 45
  3D_CUBE 10 + I%, 0.4
  3D_POSITION 10 + I%, 2.6 * COS(A * 3.14159 / 180), -0.7, 2.6 * SIN(A * 3.14159 / 180)
  3D_Y_ROTATE 10 + I%, A
  3D_COLOR 10 + I%, 30 * I%, 80, 200 - 20 * I%
NEXT I%

' A torus, a cone and a sphere.
3D_TORUS 3, 0.5, 0.15
3D_POSITION 3, -2.2, 0.6, -1
3D_COLOR 3, 200, 160, 0
3D_CONE 4, 1, 0.4
3D_POSITION 4, 2.2, -0.5, -1
3D_COLOR 4, 0, 140, 60
3D_SPHERE 5, 0.35
3D_POSITION 5, 0, 1.4, -1
3D_COLOR 5, 180, 0, 120
3D_TRANSPARENT 5, 60

' A title in 3D letters, and a polyline under it.
3D_TEXT 6, "KESTRILON 3D"
3D_POSITION 6, 0, 2.1, -2
3D_SCALE 6, 0.8, 0.8, 2
3D_COLOR 6, 20, 60, 160
3D_LINE 7, -2.5, 1.6, -2
3D_LINE 7, -1, 1.75, -2
3D_LINE 7, 1, 1.75, -2
3D_LINE 7, 2.5, 1.6, -2
3D_LINE_WIDTH 7, 3

' The camera above the front, the light beside it, a light fog, the axes.
CAM_POSITION 1.5, 2.2, 6.5
POINT_POSITION 0, 0.2, 0
LIGHT_POSITION 4, 6, 6
FOG_ON
FOG_COLOR 235, 240, 250
FOG_DISTANCE_MIN 6
FOG_DISTANCE_MAX 20
AXES_SHOW

PRINT_TARGET_IS 1
PRINT "3D objects: "; NUMBER_3D_OBJECTS
PRINT "Teapot kind "; O3D_OBJECT_TYPE(2); ", cube 12 turned "; O3D_Y_ROTATE(12); " degrees"
PRINT_TARGET_IS 0
PRINT "3D objects: "; NUMBER_3D_OBJECTS; ", target scene "; NUMBER_3D_TARGET
END
