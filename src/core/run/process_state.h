#pragma once
// What lives as long as the interpreter process: how it was started and what
// its programs may do, the message language and the decimal separator, the
// evaluator's work area, the open files and devices, and the window
// system's part of the run once that system is loaded. A run reset leaves
// these fields as they are; the subsystems that a run releases (the library
// of DLL_ON, the port library, the objects and scenes) do it through their
// own operations.
#include <memory>
#include <string>
#include <vector>

#include "core/run/event_state.h"
#include "core/run/host_services.h"
#include "core/services/device_state.h"
#include "core/services/file_tables.h"
#include "core/services/native_library.h"
#include "core/services/office_state.h"
#include "core/system/virtual_addresses.h"
#include "core/values/evaluator_state.h"
#include "core/values/functions_random.h"

namespace kestrilon {

// The window system's part of a run: FORM0's surface, the objects, the 3D
// scenes and the sprites. Only the window system knows its layout; the
// core holds it and frees it through the window system.
struct Window_State;
struct Window_State_Deleter {
    void operator()(Window_State* state) const;
};
using Window_State_Pointer = std::unique_ptr<Window_State, Window_State_Deleter>;
// The window system's part of a new run, when the window system is loaded.
Window_State_Pointer New_Window_State_If_Loaded();

struct Process_State {
    Host_Services* Host = nullptr; // never null once the run state is in use

    // Start-up flags.
    bool Stand_Alone = false;
    bool Run_Requested = false;
    bool Program_Running = false;
    bool Decimal_Point_Ok = true;
    std::vector<std::string> Program_Parameters; // command-line parameters the program sees

    // Statements a run may execute before it is stopped; 0 means no limit.
    // Only tools that run untrusted programs unattended (the fuzzer) set it.
    long long Step_Limit = 0;
    // False where programs run unattended and untrusted: DLL_ON then loads nothing.
    bool Native_Libraries_Allowed = true;
    // False there too: EXECUTE and EXECUTE_WAIT start no program.
    bool Programs_Allowed = true;

    // Execution loops in progress (event handlers nest one in another); 0
    // while the program is idle. A run reset happens between loops.
    int Loops_Running = 0;

    int Message_Language = 1;     // 1 English, 2 French (ERROR_ENGLISH, ERROR_FRENCH)
    char Decimal_Separator = '.'; // SEPARATOR_IS_POINT / SEPARATOR_IS_COMMA

    // The evaluator's work area, kept so that evaluations do not allocate,
    // with its settings; Reset_Evaluator empties its caches at each run.
    Evaluator_State Evaluator;
    // RND's generator; --seed N seeds it at start-up, the clock otherwise.
    Random_Source Random;
    // Cells handed out by ADR, the only memory PEEK and POKE reach.
    Virtual_Address_Table Addresses;
    // The library of DLL_ON (Dll_In_Use while loaded), called by DLL_CALL0..6.
    Native_Library Dll;

    // A console run starts without the window system: its module not
    // loaded, no application object, no FORM0, no fonts. While this is set,
    // whatever needs them (statements on objects, drawing, events or
    // devices, the functions and system variables that read them) calls
    // Ensure_Windows first, which loads the module and has the host make
    // them and bring them to the state the run reset would have left them
    // in. PRINT keeps FORM0's texts meanwhile.
    bool Windows_Deferred = false;
    // FORM0's surface, the objects, the 3D scenes and the sprites: made with
    // the window system (see Windows_Deferred), which alone reads them.
    Window_State_Pointer Windows = New_Window_State_If_Loaded();
    // The objects last activated and shown, kept for the life of the process.
    Lasting_Event_State Lasting_Events;

    // Open text and binary files; they outlive END and the run reset.
    File_State Files;
    // MIDI output (outlives runs), port library, beeps.
    Device_State Devices;
    // The spreadsheet connection and the zip archiver; they outlive END and the run reset.
    Office_State Office;
};

} // namespace kestrilon
