#pragma once
// The handlers of the 3D statements of textures, models and animations;
// texture_model_bindings.cpp binds them to their codes.
namespace kestrilon {

struct Run_State;

void Statement_3D_Load_Texture(Run_State& run);
void Statement_3D_Load_Texture_Top(Run_State& run);
void Statement_3D_Load_Texture_Bottom(Run_State& run);
void Statement_3D_Load_Texture_Left(Run_State& run);
void Statement_3D_Load_Texture_Right(Run_State& run);
void Statement_3D_Load_Texture_Front(Run_State& run);
void Statement_3D_Load_Texture_Back(Run_State& run);
void Statement_3D_Image_Texture(Run_State& run);

void Statement_3D_Load_Object(Run_State& run);
void Statement_3D_Animation_Loop(Run_State& run);
void Statement_3D_Animation_Play(Run_State& run);
void Statement_3D_Animation_Stop(Run_State& run);

} // namespace kestrilon
