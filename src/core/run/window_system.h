#pragma once
// The window system: windows, objects, drawing, sprites, 3D scenes and the
// dialogs of a window run. It is a module of its own (kestrilon-windows.so):
// loading Qt's GUI libraries is most of a process's start-up, and a program
// that only computes and prints needs none of it. A console run loads it
// when the program first needs a window (Ensure_Windows); a window run at
// start. Tests and tools link its code in, and it registers itself there.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/run/host_services.h"
#include "core/statements/statement_handlers.h"
#include "core/values/function_rules.h"

namespace kestrilon {

struct Launch_Options;
struct Run_State;
struct Script_Action;
struct Window_State;
class Interpreter_Host;

// What the system variables read of the window system: counts and targets
// of objects, sprites and 3D objects, and the screen's size.
enum class Window_Reading {
    Object_Count, Print_Target, Target_2D, Command_Target, Input_Source, Sprite_Count, Sprite_Target,
    Object_3D_Count, Target_3D, Screen_Width, Screen_Height,
};

// The message boxes of a window run: a fault of a stand-alone run (OK), a
// question to the user (Yes, No), and a program's own boxes.
enum class Window_Box { Fault, Question, Confirmation, Error, Information, Warning };

// The windows a console run made mid-run, kept until the process ends.
class Console_Windows {
  public:
    virtual ~Console_Windows() = default;
    // The next program starts from the message loop, as in a run that had
    // its windows from the start; returns when the loop ends.
    virtual void Run_Message_Loop() = 0;
    // Saves FORM0 as a PNG picture; false when it cannot be written.
    virtual bool Save_Screenshot(const std::string& path) = 0;
};

class Window_System {
  public:
    virtual ~Window_System() = default;

    // Handlers of the statements on windows, objects, drawing, events and
    // devices, and the bodies of the functions that read them, by name.
    virtual std::vector<std::span<const Handler_Binding>> Statement_Handlers() const = 0;
    virtual Function_Body Function_Body_Of(std::string_view name) const = 0;

    virtual Window_State* New_Window_State() = 0;
    virtual void Delete_Window_State(Window_State* state) = 0;

    // The run reset's part: the last run's sprites, 3D objects, objects and
    // scenes gone, their tables back to their first sizes.
    virtual void Reset_For_Run(Run_State& run) = 0;
    // What a run's end releases: sprites and 3D objects.
    virtual void Release_With_Run(Run_State& run) = 0;
    // The run reset's part on FORM0: events watched, size, title, colour, surface.
    virtual void Reset_Form0_Window(Run_State& run) = 0;
    virtual void Show_Form0(Run_State& run) = 0;
    // Whether FORM0 is the window run's main window (not a stand-in).
    virtual bool Has_Main_Window(const Run_State& run) const = 0;
    // Scene texts printed by PRINT on 3D targets, forgotten at the run reset.
    virtual void Clear_Scene_Print(Run_State& run) = 0;
    // PRINT on its target, once the windows exist; and FORM0's texts kept
    // until then, drawn where PRINT would have drawn them.
    virtual void Print_On_Target(Run_State& run, const std::string& text, bool stay) = 0;
    virtual void Draw_Kept_Form0_Texts(Run_State& run) = 0;

    // System variables that read the window system.
    virtual double Read_Window_Value(Run_State& run, Window_Reading reading) = 0;
    virtual std::string Clipboard_Text() = 0;

    // The dialogs of a window run. 1 for OK or Yes, 2 for No, 0 when the
    // box was closed another way.
    virtual int Show_Box(Window_Box box, const std::string& text, Interpreter_Host& host,
                         bool yes_no = false) = 0;
    // True for OK, with text holding what was left in it (it starts with text).
    virtual bool Ask_Input_Text(const std::string& caption, const std::string& prompt, std::string& text,
                                Interpreter_Host& host) = 0;
    virtual bool Ask_File_Name(bool save, const std::string& filter, const std::string& folder, std::string& name,
                               Interpreter_Host& host) = 0;
    virtual bool Open_Url(const std::string& address) = 0;

    // A window run: FORM0, the start window and the message loop; returns
    // the exit status once the windows are gone.
    virtual int Run_Window_Application(int& argc, char** argv, const Launch_Options& options,
                                       std::vector<Script_Action> script, const std::string& executable) = 0;
    // The windows of a console run that started without them, brought to
    // where a run that had them from the start would be.
    virtual std::unique_ptr<Console_Windows> Make_Console_Windows(int& argc, char** argv,
                                                                  const Launch_Options& options,
                                                                  Run_State& run, Interpreter_Host& host) = 0;

    // The application's event loop, once either way above has made it: a
    // pass over the events waiting, and the end of the loop with a status.
    virtual bool Application_Made() const = 0;
    virtual void Process_Events() = 0;
    virtual void Exit_Event_Loop(int status) = 0;

    // Qt's own diagnostics then go to standard error only when fatal or
    // when KESTRILON_QT_MESSAGES is set: a console run's output is exact.
    virtual void Quiet_Library_Messages() = 0;
};

// The window system, loaded at the first call; a fault when it cannot be.
Window_System& Load_Window_System();
// The window system if it is loaded or linked in; null otherwise.
Window_System* Window_System_Loaded();
// Called once by the window system's code when it is linked into the process.
void Register_Window_System(Window_System* system);

// A function body that lives in the window system: its function table entry
// names it, and the call finds the body there once the windows exist.
bool Function_In_Window_System(Run_State& run, const Function_Value* arguments, Function_Result& result);
Function_Body Window_System_Function_Body(const Function_Entry& entry);

inline constexpr const char* Windows_Module_File = "kestrilon-windows.so";
inline constexpr const char* Windows_Module_Symbol = "kestrilon_window_system";
inline constexpr const char* Windows_Interface_Version_Symbol = "kestrilon_windows_interface_version";

} // namespace kestrilon
