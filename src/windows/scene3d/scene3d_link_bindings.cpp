// The binding of the chain, aiming and collision statements to their codes.
#include "windows/scene3d/scene3d_link_handlers.h"

namespace kestrilon {
namespace {

constexpr Handler_Binding Bindings[] = {
    {8014, Statement_3D_Chain},
    {14011, Statement_3D_Chain_Break},
    {15012, Statement_3D_Point_Object},
    {12032, Statement_Point_Object},
    {21005, Statement_3D_Collision_As_Point},
    {22002, Statement_3D_Collision_As_Sphere},
    {25001, Statement_3D_Collision_As_Ellipsoid},
    {20005, Statement_3D_Collision_As_Cube},
    {21006, Statement_3D_Collision_As_Faces},
};

} // namespace

std::span<const Handler_Binding> Scene3D_Link_Handlers() { return Bindings; }

} // namespace kestrilon
