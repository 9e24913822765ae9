/*
 * Declares function bodies that share one signature, so that each can stand in the Bodies table of
 * functions_windows.cpp, where Window_Function_Body_Of finds it by its name in the language. A
 * call gets the run's state and the arguments, and answers through result: a value goes with true,
 * a message in result.Failure with false, which is how Check_Object reports too. A new function
 * needs a declaration here and a row in that table at its sorted place; without the row a lookup
 * by name gives null.
 */
#pragma once
// Functions that read the state of user-interface objects: enabled and
// visible settings, place and size, check marks, click and mouse flags, the
// caret and slider positions, handles, and the object table's own fields.
// The object number is rounded; the object check comes first.
#include "core/values/function_rules.h"

namespace kestrilon {

bool Function_Active(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Inactive(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Show(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Hide(Run_State& run, const Function_Value* arguments, Function_Result& result);
// The table lists this one as LEFT. The other functions declared here are listed under their C++
// name in capitals, without the Function_ prefix.
bool Function_Left_Of_Object(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Top(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Width(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Height(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Checked(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Clicked(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Double_Clicked(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Caret_Position(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Position(Run_State& run, const Function_Value* arguments, Function_Result& result);
// HANDLE starts from an object number, while HANDLE_FORM searches for a window by its caption. For
// object 0 the number is Form0_Handle below, 65532 in decimal, which is not a native window id and
// so must not be compared with what HANDLE_FORM gives.
bool Function_Handle(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Object_Exists(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Object_Type(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Object_Parent(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Object_Internal(Run_State& run, const Function_Value* arguments, Function_Result& result);

// The mouse flags and positions the mouse routines record.
bool Function_Mouse_Left_Down(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Mouse_Left_Up(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Mouse_Right_Down(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Mouse_Right_Up(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Mouse_X_Position(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Mouse_Y_Position(Run_State& run, const Function_Value* arguments, Function_Result& result);
// The X and Y of one button event are separate functions, so a whole point takes two calls, for
// instance MOUSE_X_LEFT_DOWN and then MOUSE_Y_LEFT_DOWN.
bool Function_Mouse_X_Left_Down(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Mouse_X_Left_Up(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Mouse_X_Right_Down(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Mouse_X_Right_Up(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Mouse_Y_Left_Down(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Mouse_Y_Left_Up(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Mouse_Y_Right_Down(Run_State& run, const Function_Value* arguments, Function_Result& result);
bool Function_Mouse_Y_Right_Up(Run_State& run, const Function_Value* arguments, Function_Result& result);

// HANDLE(0): FORM0 has no component; this fixed number stands for its window.
inline constexpr int Form0_Handle = 0x0000FFFC;

} // namespace kestrilon
