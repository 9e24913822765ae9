#pragma once
// What lives for one execution of a program: the loop's position and the
// statement being executed, the error state, the trace, the GOSUB and SUB
// stacks, the variables, the labels declared so far, the event queue and
// the PRINT position. A run reset replaces all of it with a fresh
// Execution_State, so nothing here can leak from one run into the next:
// every field's starting value is written here, beside the field.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/program/label_table.h"
#include "core/run/event_state.h"
#include "core/statements/print_state.h"
#include "core/values/variable_sources.h"
#include "core/values/variable_store.h"

namespace kestrilon {

// Closes the trace file with its handle.
struct Trace_File_Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using Trace_File_Handle = std::unique_ptr<std::FILE, Trace_File_Closer>;

inline constexpr int Initial_Gosub_Stack_Size = 6;

struct Execution_State {
    // Execution loop and recognition.
    int Current_Index = 0;
    std::string Current_Statement;
    // The loop's next statement is Statement_Lines[Current_Index], not yet
    // copied into Current_Statement: the statement's kept recognition
    // replaces the text anyway (see Take_Statement_Text).
    bool Statement_Text_Owed = false;
    std::string Statement_As_Written;
    int Statement_Code = 0;
    std::string Argument_1, Argument_2, Argument_3, Argument_4, Argument_5;
    bool Parameter_Count_Error = false;
    bool Stop_Flag = false;
    bool Reexecute_Flag = false;
    long long Steps_Executed = 0; // counted against Step_Limit

    // Trace file of TRACE_ON.
    bool Trace_On = false;
    Trace_File_Handle Trace_File;
    std::string Trace_Name; // for the fault when it cannot be written

    // Errors.
    std::string Error_Message;
    std::string Error_Detail;
    bool On_Error_Active = false;
    int Error_Handler_Index = 0;
    int Error_Number = 0;
    std::string Error_Line;
    bool Expression_Error = false; // set by the evaluators; the statement raises its own number

    // SUB machinery (local-first variable lookup reads these).
    bool Inside_Sub = false;
    std::string Current_Sub_Name;
    int Current_Sub_Index = 0;
    int Sub_Call_Depth = 0;
    std::vector<int> Sub_Return_Stack = std::vector<int>(1); // entry d: the statement of the d-th active call
    std::vector<std::string> Active_Sub_Names;               // innermost last

    // GOSUB and event returns share one stack (slots 1 .. Gosub_Depth).
    std::vector<int> Gosub_Stack = std::vector<int>(Initial_Gosub_Stack_Size);
    int Gosub_Depth = 0;
    bool In_Event = false; // the loop runs a queued event handler

    // PRINT position and INPUT options.
    Print_State Print;
    // Tables.
    Variable_Store Variables;
    Label_Store Labels;
    Event_State Events;
    // What the system variables read from subsystems that keep no table of their own yet.
    System_Variable_Sources System_Sources;
};

} // namespace kestrilon
