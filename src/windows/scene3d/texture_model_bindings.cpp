// The binding of the statements of textures, models and animations to
// their codes.
#include "windows/scene3d/texture_model_handlers.h"
#include "core/statements/statement_handlers.h"

namespace kestrilon {
namespace {

// A handler declared in the header is reached through this table only if it has a row here, so a
// new statement needs both its declaration and its row.
constexpr Handler_Binding Bindings[] = {
    {Code::K3D_LOAD_TEXTURE, Statement_3D_Load_Texture},
    {Code::K3D_LOAD_TEXTURE_TOP, Statement_3D_Load_Texture_Top},
    {Code::K3D_LOAD_TEXTURE_BOTTOM, Statement_3D_Load_Texture_Bottom},
    {Code::K3D_LOAD_TEXTURE_LEFT, Statement_3D_Load_Texture_Left},
    {Code::K3D_LOAD_TEXTURE_RIGHT, Statement_3D_Load_Texture_Right},
    {Code::K3D_LOAD_TEXTURE_FRONT, Statement_3D_Load_Texture_Front},
    {Code::K3D_LOAD_TEXTURE_BACK, Statement_3D_Load_Texture_Back},
    {Code::K3D_IMAGE_TEXTURE, Statement_3D_Image_Texture},
    {Code::K3D_LOAD_OBJECT, Statement_3D_Load_Object},
    {Code::K3D_ANIMATION_LOOP, Statement_3D_Animation_Loop},
    {Code::K3D_ANIMATION_PLAY, Statement_3D_Animation_Play},
    {Code::K3D_ANIMATION_STOP, Statement_3D_Animation_Stop},
};

} // namespace

// The span refers to the table itself, which lives as long as the program, and takes its length
// from the array, so added rows are included.
std::span<const Handler_Binding> Scene3D_Texture_Model_Handlers() { return Bindings; }

} // namespace kestrilon
