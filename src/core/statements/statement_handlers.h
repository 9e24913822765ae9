#pragma once
// The handler of every statement code. Each subsystem registers its handlers;
// a keyword whose handler is not built yet fails loudly, naming the statement.
#include <span>

#include "core/statements/statement_codes.h"

namespace kestrilon {

struct Run_State;
using Statement_Handler = void (*)(Run_State&);

struct Handler_Binding {
    int Code;
    Statement_Handler Handler;
};

class Window_System;

Statement_Handler Handler_For(int code);
// Adds the window system's statements to the table, once.
void Add_Window_System_Handlers(Window_System& system);
// Whether the statement of this code works on windows, objects or devices
// (see Run_State::Windows_Deferred).
bool Statement_Needs_Windows(int code);

// Registration lists, one per subsystem.
std::span<const Handler_Binding> Run_Statement_Handlers();
std::span<const Handler_Binding> Control_Flow_Handlers();
std::span<const Handler_Binding> Declaration_Handlers();
std::span<const Handler_Binding> Sub_Statement_Handlers();
std::span<const Handler_Binding> Print_Statement_Handlers();
std::span<const Handler_Binding> Function_Statement_Handlers();
std::span<const Handler_Binding> Object_Statement_Handlers();
std::span<const Handler_Binding> Event_Statement_Handlers();
std::span<const Handler_Binding> Property_Statement_Handlers();
std::span<const Handler_Binding> List_Statement_Handlers();
std::span<const Handler_Binding> Grid_Statement_Handlers();
std::span<const Handler_Binding> Drawing_Statement_Handlers();
std::span<const Handler_Binding> Picture_Statement_Handlers();
std::span<const Handler_Binding> Input_Statement_Handlers();
std::span<const Handler_Binding> Text_File_Statement_Handlers();
std::span<const Handler_Binding> Binary_File_Statement_Handlers();
std::span<const Handler_Binding> Object_File_Statement_Handlers();
std::span<const Handler_Binding> File_System_Statement_Handlers();
std::span<const Handler_Binding> Sound_Statement_Handlers();
std::span<const Handler_Binding> Midi_Statement_Handlers();
std::span<const Handler_Binding> Parallel_Statement_Handlers();
std::span<const Handler_Binding> Scene3D_Statement_Handlers();
std::span<const Handler_Binding> Scene3D_Link_Handlers();
std::span<const Handler_Binding> Spreadsheet_Statement_Handlers();
std::span<const Handler_Binding> Mail_Statement_Handlers();
std::span<const Handler_Binding> Archiver_Statement_Handlers();
std::span<const Handler_Binding> Clipboard_Statement_Handlers();
std::span<const Handler_Binding> Program_Statement_Handlers();
std::span<const Handler_Binding> Sprite_Statement_Handlers();
std::span<const Handler_Binding> Scene3D_Texture_Model_Handlers();

} // namespace kestrilon
