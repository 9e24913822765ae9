// The binding of the statements of textures, models and animations to
// their codes.
#include "windows/scene3d/texture_model_handlers.h"
#include "core/statements/statement_handlers.h"

namespace kestrilon {
namespace {

constexpr Handler_Binding Bindings[] = {
    {15004, Statement_3D_Load_Texture},        {19002, Statement_3D_Load_Texture_Top},
    {22001, Statement_3D_Load_Texture_Bottom}, {20003, Statement_3D_Load_Texture_Left},
    {21003, Statement_3D_Load_Texture_Right},  {21002, Statement_3D_Load_Texture_Front},
    {20002, Statement_3D_Load_Texture_Back},   {16020, Statement_3D_Image_Texture},
    {14004, Statement_3D_Load_Object},         {17001, Statement_3D_Animation_Loop},
    {17003, Statement_3D_Animation_Play},      {17002, Statement_3D_Animation_Stop},
};

} // namespace

std::span<const Handler_Binding> Scene3D_Texture_Model_Handlers() { return Bindings; }

} // namespace kestrilon
