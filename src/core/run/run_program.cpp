#include "core/run/run_program.h"

#include "core/run/errors.h"
#include "core/program/label_table.h"
#include "core/program/preparation.h"
#include "core/run/run_state.h"
#include "core/run/statement_fault.h"
#include "core/program/structure_tables.h"
#include "core/run/trace.h"
#include "core/run/window_system.h"
#include "core/system/termination_signals.h"
#include "core/statements/print_output.h"
#include "core/statements/execute_statement.h"
#include "core/statements/prepared_statements.h"
#include "core/run/event_queue.h"
#include "core/values/evaluator.h"
#include "core/values/variable_store.h"

namespace kestrilon {
namespace {

// Runs one step of the loop (a statement, a trace line); a fault that escapes
// it is reported with its line and ends the run (ON_ERROR_GOTO does not catch
// it), and a termination signal that a dialog or a wait gave up for ends the
// run as well.
template <class Step>
[[gnu::always_inline]] inline void Guarded(Run_State& run, Step&& step) {
    try {
        step();
    } catch (const Statement_Fault& fault) {
        Report_Fault(run, fault.what());
    } catch (const std::bad_alloc&) {
        Report_Fault(run, "Out of memory");
    } catch (const Termination_Request&) {
        End_Run_On_Signal(run);
    }
}

void Execute_Guarded(Run_State& run) {
    Guarded(run, [&run] { Execute_Statement(run); });
}

// Counts the loops in progress, however the loop is left.
struct Loop_Count {
    explicit Loop_Count(Run_State& run) : run(run) { ++run.Loops_Running; }
    ~Loop_Count() { --run.Loops_Running; }
    Run_State& run;
};

} // namespace

void Release_Loaded_Libraries(Run_State& run) {
    run.Dll.Unload(); // the library of DLL_ON
    run.Devices.Port.Unload();
}

void Init_Analyseur_De_Ligne(Run_State& run) {
    Dimensionne_Tableaux_Dynamiques(run);
    // Variables, labels, stacks, errors, the trace, the event queue and the
    // PRINT position: one execution's state, afresh (a trace file still open
    // is closed with it).
    run.Start_Fresh_Execution();
    Window_System* windows = run.Windows ? Window_System_Loaded() : nullptr;
    if (windows) windows->Reset_For_Run(run);
    Reset_System_Variable_Sources(run);
    Create_System_Variables(run);
    if (windows) windows->Clear_Scene_Print(run);
    Release_Loaded_Libraries(run);
    if (windows && !run.Windows_Deferred) windows->Reset_Form0_Window(run);
    Reset_Evaluator(run);
}

void Execution_Loop(Run_State& run) {
    const auto statement_at = [&run](int index) -> const std::string& {
        return run.Statement_Lines[static_cast<std::size_t>(index)];
    };
    const Loop_Count counted(run);
    while (run.Current_Index <= run.Last_Index) {
        // The next line's text is copied only where its kept recognition
        // cannot stand in for it (Prepared_For_Current), or before leaving.
        const std::string& next = run.Statement_Text_Owed ? statement_at(run.Current_Index) : run.Current_Statement;
        if (!next.empty()) {
            if (run.Step_Limit > 0 && ++run.Steps_Executed > run.Step_Limit) {
                Take_Statement_Text(run);
                run.Stop_Flag = true;
                break;
            }
            if (Pending_Termination_Signal() != 0) {
                Take_Statement_Text(run);
                End_Run_On_Signal(run);
                break;
            }
            run.Reexecute_Flag = false;
            if (run.Trace_On) {
                Guarded(run, [&run] { Trace_Write_Line_Or_Fault(run, "->line=" + Current_Line_Number(run)); });
                if (run.Stop_Flag) {
                    Take_Statement_Text(run);
                    break;
                }
            }
            Execute_Guarded(run);
            if (!run.Events.Entered_Handlers.empty()) Enter_Event_Handlers(run);
            if (run.Stop_Flag) break;
            if (run.Reexecute_Flag) {
                Execute_Guarded(run);
                if (!run.Events.Entered_Handlers.empty()) Enter_Event_Handlers(run);
                if (run.Stop_Flag) break;
            }
        }
        run.Current_Index += 1;
        if (run.Current_Index > run.Last_Index || run.Current_Index < 0) break;
        run.Statement_Text_Owed = true;
    }
    Take_Statement_Text(run);
    if (run.Trace_On) Guarded(run, [&run] { Trace_Close_Or_Fault(run, "*** TRACE OFF ***"); });
}

void End_Run_On_Signal(Run_State& run) {
    if (run.Trace_On) Trace_Close(run, "*** TRACE OFF ***");
    std::string failure;
    if (!Close_All_Files(run.Files, failure)) run.Host->Show_Error_Box(failure);
    std::fflush(stdout);
    run.Stop_Flag = true;
    run.Host->Request_Terminate(Termination_Exit_Status());
}

void Run_Program(Run_State& run) {
    if (!run.Windows_Deferred) Load_Window_System().Show_Form0(run);
    run.Statement_Line_Numbers.clear();
    run.Statement_Lines.clear();
    Strip_Rem_Comments(run);
    Strip_Apostrophe_Comments(run);
    Build_Statement_Lines(run);
    Clear_Prepared_Statements(run);
    Init_Analyseur_De_Ligne(run);
    try {
        Collect_Data(run);
        run.Stop_Flag = false;
        for (auto pass : {Check_If_Structure, Check_For_Structure, Check_While_Structure, Check_Repeat_Structure,
                          Check_Select_Structure, Check_Sub_Structure})
            if (!run.Stop_Flag) pass(run);
    } catch (const Statement_Fault& fault) {
        Report_Fault(run, fault.what());
    }
    if (!run.Stop_Flag) {
        run.Last_Index = static_cast<int>(run.Statement_Lines.size()) - 1;
        if (run.Last_Index >= 0) {
            run.Current_Index = 0;
            run.Current_Statement = run.Statement_Lines[0];
            run.Statement_Text_Owed = false;
            Execution_Loop(run);
        }
    }
    run.Events.Main_Part_Ended = true;
    run.Program_Running = false;
}

void Release_Run(Run_State& run) {
    run.Statement_Lines.clear();
    run.Statement_Line_Numbers.clear();
    Clear_Prepared_Statements(run);
    Release_Loaded_Libraries(run);
    if (run.Windows) Load_Window_System().Release_With_Run(run);
    Liberation_Tableaux_Dynamiques(run);
}

} // namespace kestrilon
