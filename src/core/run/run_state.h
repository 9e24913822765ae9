#pragma once
// The whole state of one interpreter: loaded text, prepared statements, the
// loop position, error state and every subsystem's tables. One object, owned
// by the main window, so that tests can build, reset and inspect a complete
// interpreter without any window.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/run/host_services.h"
#include "core/program/label_table.h"
#include "core/program/structure_tables.h"
#include "core/system/virtual_addresses.h"
#include "core/services/device_state.h"
#include "core/services/file_tables.h"
#include "core/services/native_library.h"
#include "core/services/office_state.h"
#include "core/run/event_state.h"
#include "core/statements/print_state.h"
#include "core/statements/prepared_statements.h"
#include "core/statements/sub_table.h"
#include "core/values/evaluator_state.h"
#include "core/values/functions_random.h"
#include "core/values/variable_sources.h"
#include "core/values/variable_store.h"

namespace kestrilon {

class Form_Window;
struct Window_State;

// Frees the window system's part of a run through the window system.
struct Window_State_Deleter {
    void operator()(Window_State* state) const;
};
using Window_State_Pointer = std::unique_ptr<Window_State, Window_State_Deleter>;
// The window system's part of a new run, when the window system is loaded.
Window_State_Pointer New_Window_State_If_Loaded();

inline constexpr const char* Interpreter_Caption = "KESTRILON V 0.9.26i4";

struct Run_State {
    Host_Services* Host = nullptr; // never null once the run state is in use

    // Program text as loaded, and as prepared into one statement per entry.
    std::vector<std::string> Source_Lines;
    std::vector<std::string> Statement_Lines;
    std::vector<std::string> Statement_Line_Numbers; // 1-based source line, as text

    // Start-up flags.
    bool Stand_Alone = false;
    bool Run_Requested = false;
    bool Program_Running = false;
    bool Decimal_Point_Ok = true;
    std::vector<std::string> Program_Parameters; // command-line parameters the program sees

    // Execution loop and recognition.
    int Current_Index = 0;
    int Last_Index = -1;
    std::string Current_Statement;
    // The loop's next statement is Statement_Lines[Current_Index], not yet
    // copied into Current_Statement: the statement's kept recognition
    // replaces the text anyway (see Take_Statement_Text).
    bool Statement_Text_Owed = false;
    std::string Statement_As_Written;
    int Statement_Code = 0;
    std::string Argument_1, Argument_2, Argument_3, Argument_4, Argument_5;
    bool Parameter_Count_Error = false;
    Statement_Preparation_State Preparation;
    bool Stop_Flag = false;
    bool Reexecute_Flag = false;
    // Statements a run may execute before it is stopped; 0 means no limit.
    // Only tools that run untrusted programs unattended (the fuzzer) set it.
    long long Step_Limit = 0;
    long long Steps_Executed = 0;
    // False where programs run unattended and untrusted: DLL_ON then loads nothing.
    bool Native_Libraries_Allowed = true;
    // False there too: EXECUTE and EXECUTE_WAIT start no program.
    bool Programs_Allowed = true;

    // Trace file of TRACE_ON.
    bool Trace_On = false;
    std::FILE* Trace_File = nullptr;
    std::string Trace_Name; // for the fault when it cannot be written

    // Execution loops in progress (event handlers nest one in another); 0
    // while the program is idle.
    int Loops_Running = 0;

    // Errors. Message_Language survives every run reset.
    int Message_Language = 1; // 1 English, 2 French
    std::string Error_Message;
    std::string Error_Detail;
    bool On_Error_Active = false;
    int Error_Handler_Index = 0;
    int Error_Number = 0;
    std::string Error_Line;

    // Evaluator.
    bool Expression_Error = false;
    char Decimal_Separator = '.'; // SEPARATOR_IS_POINT / SEPARATOR_IS_COMMA
    Evaluator_State Evaluator;
    // RND's generator; --seed N seeds it at start-up, the clock otherwise.
    Random_Source Random;
    // Cells handed out by ADR, the only memory PEEK and POKE reach.
    Virtual_Address_Table Addresses;
    // The library of DLL_ON (Dll_In_Use while loaded), called by DLL_CALL0..6.
    Native_Library Dll;

    // SUB machinery (local-first variable lookup reads these).
    bool Inside_Sub = false;
    std::string Current_Sub_Name;
    std::vector<Tableau_Sub> Sub_Table; // slot 0 unused
    int Current_Sub_Index = 0;
    int Sub_Call_Depth = 0;
    std::vector<int> Sub_Return_Stack;  // entry d: the statement of the d-th active call
    std::vector<std::string> Active_Sub_Names; // innermost last

    // GOSUB and event returns share one stack (slots 1 .. Gosub_Depth).
    std::vector<int> Gosub_Stack;
    int Gosub_Depth = 0;
    bool In_Event = false; // the loop runs a queued event handler

    // PRINT position and INPUT options.
    Print_State Print;
    // A console run starts without the window system: its module not
    // loaded, no application object, no FORM0, no fonts. While this is set,
    // whatever needs them (statements on objects, drawing, events or
    // devices, the functions and system variables that read them) calls
    // Ensure_Windows first, which loads the module and has the host make
    // them and bring them to the state the run reset would have left them
    // in. PRINT keeps FORM0's texts meanwhile.
    bool Windows_Deferred = false;
    Form_Window* Form0_Widget = nullptr; // the main window; none in tests

    // Tables.
    Variable_Store Variables;
    Label_Store Labels;
    Event_State Events;
    // FORM0's surface, the objects, the 3D scenes and the sprites: made with
    // the window system (see Windows_Deferred), which alone reads them.
    Window_State_Pointer Windows = New_Window_State_If_Loaded();
    // What the system variables read from subsystems that keep no table of their own yet.
    System_Variable_Sources System_Sources;
    Structure_Tables Structures;
    // Open text and binary files; they outlive END and the run reset.
    File_State Files;
    // MIDI output (outlives runs), port library, beeps.
    Device_State Devices;
    // The spreadsheet connection and the zip archiver; they outlive END and the run reset.
    Office_State Office;

    Run_State() = default;
    Run_State(const Run_State&) = delete;
    Run_State& operator=(const Run_State&) = delete;
    ~Run_State();
};

// Loads the window system and has the host make the windows of a run that
// has none yet; a module or host that cannot is a fault, not a statement run
// without them.
void Make_Deferred_Windows(Run_State& run);

// Makes the windows of a run that has none yet (see Windows_Deferred).
inline void Ensure_Windows(Run_State& run) {
    if (run.Windows_Deferred) Make_Deferred_Windows(run);
}

} // namespace kestrilon
