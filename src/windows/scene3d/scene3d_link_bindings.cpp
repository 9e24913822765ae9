// The binding of the chain, aiming and collision statements to their codes.
#include "windows/scene3d/scene3d_link_handlers.h"

namespace kestrilon {
namespace {

// A statement declared in scene3d_link_handlers.h needs its row here as well, for the declaration
// alone does not tie it to a code.
constexpr Handler_Binding Bindings[] = {
    {Code::K3D_CHAIN, Statement_3D_Chain},
    {Code::K3D_CHAIN_BREAK, Statement_3D_Chain_Break},
    {Code::K3D_POINT_OBJECT, Statement_3D_Point_Object},
    {Code::POINT_OBJECT, Statement_Point_Object},
    {Code::K3D_COLLISION_AS_POINT, Statement_3D_Collision_As_Point},
    {Code::K3D_COLLISION_AS_SPHERE, Statement_3D_Collision_As_Sphere},
    {Code::K3D_COLLISION_AS_ELLIPSOID, Statement_3D_Collision_As_Ellipsoid},
    {Code::K3D_COLLISION_AS_CUBE, Statement_3D_Collision_As_Cube},
    {Code::K3D_COLLISION_AS_FACES, Statement_3D_Collision_As_Faces},
};

} // namespace

// The span refers to the constant table itself, which lives as long as the program, so a caller
// may keep it.
std::span<const Handler_Binding> Scene3D_Link_Handlers() { return Bindings; }

} // namespace kestrilon
