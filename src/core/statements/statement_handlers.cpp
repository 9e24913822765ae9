#include "core/statements/statement_handlers.h"

#include <string>
#include <vector>

#include "core/run/run_state.h"
#include "core/run/statement_fault.h"
#include "core/run/window_system.h"
#include "core/statements/keyword_table.h"

namespace kestrilon {
namespace {

constexpr int Highest_Code = 26000;

void Statement_Not_Built(Run_State& run) {
    std::string name = "code " + std::to_string(run.Statement_Code);
    for (const Keyword& keyword : All_Keywords())
        if (keyword.Code == run.Statement_Code) {
            name = std::string(keyword.Name);
            break;
        }
    Raise_Fault("The statement " + name + " is not available in this version of the interpreter");
}

void Does_Nothing(Run_State&) {}

// DLL_PROCEDURE is recognised and has no effect; comments and DATA do
// nothing when the flow reaches them.
constexpr Handler_Binding Silent_Statements[] = {
    {Code::DLL_PROCEDURE, Does_Nothing},
    {Code::REM, Does_Nothing}, // and the apostrophe, of the same code
    {Code::DATA, Does_Nothing},
};

// Codes are 1000 x keyword length + ordinal: one short row per length, so
// that the table is a few kilobytes (a flat one by code would be 200 KB,
// touched page by page at every start). Beside each handler: whether it
// needs the window system (objects, drawing, events, devices ...), which a
// console run makes only when such a statement first runs.
struct Handler_Table {
    using Row = std::vector<Statement_Handler>;
    std::vector<Row> By_Length = std::vector<Row>(Highest_Code / 1000);
    // Codes without a handler yet count as needing windows (see Add_Window_System).
    std::vector<std::vector<bool>> Needs_Windows = std::vector<std::vector<bool>>(Highest_Code / 1000);

    void Add(std::span<const Handler_Binding> list, bool needs_windows) {
        for (const Handler_Binding& binding : list) {
            const auto length = static_cast<std::size_t>(binding.Code / 1000);
            Row& row = By_Length[length];
            std::vector<bool>& windows = Needs_Windows[length];
            const auto ordinal = static_cast<std::size_t>(binding.Code % 1000);
            if (row.size() <= ordinal) {
                row.resize(ordinal + 1, Statement_Not_Built);
                windows.resize(ordinal + 1, true);
            }
            row[ordinal] = binding.Handler;
            windows[ordinal] = needs_windows;
        }
    }

    Handler_Table() {
        // Statements on the run, its values, its flow and its files: none
        // needs a window. PRINT decides for itself (it may keep its text
        // for FORM0 until the window exists).
        for (auto list : {std::span<const Handler_Binding>(Silent_Statements), Run_Statement_Handlers(),
                          Control_Flow_Handlers(), Declaration_Handlers(), Sub_Statement_Handlers(),
                          Print_Statement_Handlers(), Function_Statement_Handlers(),
                          Text_File_Statement_Handlers(), Binary_File_Statement_Handlers(),
                          File_System_Statement_Handlers(), Archiver_Statement_Handlers()})
            Add(list, false);
        // Devices and other programs: the core runs them, with the windows made.
        for (auto list : {Midi_Statement_Handlers(), Parallel_Statement_Handlers(), Spreadsheet_Statement_Handlers(),
                          Mail_Statement_Handlers(), Program_Statement_Handlers()})
            Add(list, true);
        if (Window_System* system = Window_System_Loaded()) Add_Window_System(*system);
    }

    // The statements on windows, objects, drawing, events and sound live
    // with the window system. Until it is loaded their codes have no handler
    // and count as needing windows: making them loads it.
    void Add_Window_System(Window_System& system) {
        if (Window_System_Added) return;
        Window_System_Added = true;
        for (auto list : system.Statement_Handlers()) Add(list, true);
    }

    bool Window_System_Added = false;
};

Handler_Table& Table() {
    static Handler_Table table;
    return table;
}

} // namespace

void Add_Window_System_Handlers(Window_System& system) { Table().Add_Window_System(system); }

Statement_Handler Handler_For(int code) {
    const Handler_Table& table = Table();
    if (code <= 0 || code >= Highest_Code) return Statement_Not_Built;
    const std::vector<Statement_Handler>& row = table.By_Length[static_cast<std::size_t>(code / 1000)];
    const auto ordinal = static_cast<std::size_t>(code % 1000);
    return ordinal < row.size() ? row[ordinal] : Statement_Not_Built;
}

bool Statement_Needs_Windows(int code) {
    if (code <= 0 || code >= Highest_Code) return false;
    const std::vector<bool>& row = Table().Needs_Windows[static_cast<std::size_t>(code / 1000)];
    const auto ordinal = static_cast<std::size_t>(code % 1000);
    return ordinal >= row.size() || row[ordinal];
}

} // namespace kestrilon
