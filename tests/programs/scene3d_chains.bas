' Chains, aiming and collisions in console mode: a cube carried by a sphere
' meets a ball, a spear turned toward a ball reaches it, and a chain that
' would close a loop is refused.
SCENE3D 1
3D_SPHERE 1, 1
3D_CUBE 2, 0.5
3D_POSITION 2, 2, 0, 0
3D_CHAIN 2, 1
3D_SPHERE 3, 0.5
3D_POSITION 3, 2, 0, 4
3D_COLLISION_AS_CUBE 2
3D_COLLISION_AS_SPHERE 3
PRINT "carried cube meets ball: "; O3D_COLLISION(2, 3)
3D_MOVE 1, 4
PRINT "after the sphere moved: "; O3D_COLLISION(3, 2)
PRINT "cube, relative to the sphere: "; O3D_X_POSITION(2); " "; O3D_Z_POSITION(2)
3D_CHAIN_BREAK 2, 1
PRINT "after the break: "; O3D_COLLISION(2, 3)
3D_BOX 4, 0.2, 0.2, 6
3D_SPHERE 5, 0.5
3D_POSITION 5, 3, 0, 0
3D_COLLISION_AS_CUBE 4
3D_COLLISION_AS_ELLIPSOID 5
PRINT "spear reaches ball: "; O3D_COLLISION(4, 5)
3D_POINT_OBJECT 4, 5
POINT_OBJECT 5
PRINT "aimed spear reaches ball: "; O3D_COLLISION(4, 5)
3D_CHAIN 1, 2
PRINT "objects: "; NUMBER_3D_OBJECTS
3D_CHAIN 2, 1
PRINT "not reached"
