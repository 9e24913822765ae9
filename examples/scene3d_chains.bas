' KESTRILON demo: 3D chains, aiming and collisions. A moon is chained to a
' planet and travels with it; a probe turns to face the planet at each step,
' and the program reports by PRINT when the moon meets the probe.
DIM I%, HIT%
SCENE3D 1
WIDTH 1, 480
HEIGHT 1, 360

' The planet, and its moon chained to it two units to its side.
3D_SPHERE 1, 1
3D_COLOR 1, 40, 90, 200
3D_SPHERE 2, 0.3
3D_COLOR 2, 200, 200, 180
3D_POSITION 2, 2, 0, 0
3D_CHAIN 2, 1

' A probe waiting on the moon's road.
3D_CONE 3, 0.6, 0.2
3D_COLOR 3, 200, 60, 20
3D_POSITION 3, 2, 0, 3

3D_COLLISION_AS_SPHERE 2
3D_COLLISION_AS_CUBE 3
CAM_POSITION 6, 4, 8
POINT_OBJECT 1

' The planet moves along z, carrying the moon toward the probe.
FOR I% = 1 TO 6
  3D_MOVE 1, 0.75
  3D_POINT_OBJECT 3, 1
  HIT% = O3D_COLLISION(2, 3)
  PRINT "step "; I%; ": planet at z = "; O3D_Z_POSITION(1); ", moon meets probe: "; HIT%
NEXT I%

' Broken away, the moon stays with the numbers it had beside the planet.
3D_CHAIN_BREAK 2, 1
PRINT "after the break, moon meets probe: "; O3D_COLLISION(2, 3)
END
