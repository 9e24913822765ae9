#pragma once
// The message boxes, input and file dialogs of a window run, and the
// desktop's handler of addresses.
#include <QStringList>
#include <string>

#include "core/run/window_system.h"

namespace kestrilon {

int Show_Window_Box(Window_Box box, const std::string& text, Interpreter_Host& host, bool yes_no);
bool Ask_Input_Text_In_Dialog(const std::string& caption, const std::string& prompt, std::string& text,
                              Interpreter_Host& host);
bool Ask_File_Name_In_Dialog(bool save, const std::string& filter, const std::string& folder, std::string& name,
                             Interpreter_Host& host);
bool Open_Url_On_Desktop(const std::string& address);

// A file dialog's filter ("Text|*.txt|All|*.*") as the dialog's name filters
// ("Text (*.txt)", "All (*)"): patterns joined by ";" become a list, and
// "*.*" means every file.
QStringList File_Dialog_Filters(const std::string& filter);

} // namespace kestrilon
