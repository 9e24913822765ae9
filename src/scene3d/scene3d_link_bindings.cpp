// The binding of the chain and aiming statements to their codes.
#include "scene3d/scene3d_link_handlers.h"

namespace kestrilon {
namespace {

constexpr Handler_Binding Bindings[] = {
    {8014, Statement_3D_Chain},
    {14011, Statement_3D_Chain_Break},
    {15012, Statement_3D_Point_Object},
    {12032, Statement_Point_Object},
};

} // namespace

std::span<const Handler_Binding> Scene3D_Link_Handlers() { return Bindings; }

} // namespace kestrilon
