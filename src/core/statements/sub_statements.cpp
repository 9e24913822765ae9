// SUB calls, END_SUB / EXIT_SUB and DIM_LOCAL.
#include <string>

#include "core/run/assertions.h"
#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "core/statements/argument_splitting.h"
#include "core/statements/control_flow.h"
#include "core/statements/declarations.h"
#include "core/statements/real_to_integer.h"
#include "core/statements/statement_handlers.h"
#include "core/statements/statement_values.h"
#include "core/statements/sub_calls.h"
#include "core/values/variable_store.h"

namespace kestrilon {
namespace {

// The SUB of that name; the last definition wins. 0 when there is none.
int Find_Sub(const Run_State& run, const std::string& upper_name) {
    // Entry 0 is never looked at, which leaves 0 free to mean "none". With 3 entries the loop
    // visits 2, then 1; the later definition is met first and so wins.
    for (std::size_t i = run.Sub_Table.size(); i-- > 1;)
        if (run.Sub_Table[i].Name == upper_name) return static_cast<int>(i);
    return 0;
}

// Evaluates one argument and writes it at once into the parameter's variable. On failure it raises
// the error itself, and the false result only tells Call_Sub to stop; arguments passed before the
// failing one stay written.
bool Pass_Argument(Run_State& run, const std::string& parameter, int kind, const std::string& argument) {
    int slot = 0;
    Find_Variable(run, parameter, slot);
    if (kind == Kind_String) {
        std::string text;
        if (!String_Value(run, argument, text)) {
            Raise_Error(run, Error::Not_Correct_Arithmetic_Expression);
            return false;
        }
        Write_String(run, slot, text);
        return true;
    }
    double value = 0;
    if (!Numeric_Value(run, argument, value)) {
        Raise_Error(run, Error::Not_Correct_Arithmetic_Expression);
        return false;
    }
    if (kind == Kind_Integer) Write_Integer(run, slot, Real_To_Integer(value));
    else Write_Real(run, slot, value);
    return true;
}

// Ends the innermost active call. The locals must go first, while Current_Sub_Name and
// Current_Sub_Index still describe the SUB that ends; only then are the depth and the name popped
// and the caller's name and index restored.
void Statement_End_Sub(Run_State& run) {
    if (run.Sub_Call_Depth == 0) {
        Raise_Error(run, Error::End_Sub_Without_Call);
        return;
    }
    // The SUB's locals go; its parameters stay for the whole run. Deleting from
    // the last slot down leaves the same table as rescanning after each deletion.
    const std::string prefix = run.Current_Sub_Name + "!";
    // The "!" in the prefix keeps names apart that start alike: "ADD!" matches ADD!N but not
    // ADDER!N.
    for (int slot = Variable_Count(run) - 1; slot >= 1; --slot) {
        const std::string& name = Variable_Record(run, slot).Name;
        if (name.compare(0, prefix.size(), prefix) == 0 && !Is_Sub_Parameter(run, name, run.Current_Sub_Index))
            Delete_Variable(run, slot);
    }
    // Entry d of the return stack and of the names is the d-th active call.
    KESTRILON_ASSERT(static_cast<std::size_t>(run.Sub_Call_Depth) < run.Sub_Return_Stack.size() &&
                         run.Active_Sub_Names.size() == static_cast<std::size_t>(run.Sub_Call_Depth),
                     "the SUB call depth, its return stack and its names agree");
    // The depth is the index, so it is read before it is lowered: at depth 2 the return place is
    // entry 2. Entry 0 is unused, because the first call already stores at 1.
    run.Current_Index = run.Sub_Return_Stack[static_cast<std::size_t>(run.Sub_Call_Depth)];
    run.Sub_Call_Depth -= 1;
    run.Active_Sub_Names.pop_back();
    // With no call left, the current SUB's name and index keep their old values; Inside_Sub is
    // what tells that they no longer apply.
    if (run.Sub_Call_Depth == 0) {
        run.Inside_Sub = false;
        return;
    }
    run.Current_Sub_Name = run.Active_Sub_Names.back();
    run.Current_Sub_Index = Find_Sub(run, run.Current_Sub_Name);
}

void Statement_Dim_Local(Run_State& run) {
    if (!run.Inside_Sub) {
        Raise_Error(run, Error::Dim_Local_Without_Sub);
        return;
    }
    std::string_view list = run.Argument_1;
    std::string declaration;
    // The first declaration that fails ends the statement; those before it stay declared.
    while (Extrait_Gauche_DIM(list, declaration))
        if (!Declare_Variable(run, declaration, Declaration_Scope::Local)) return;
}

constexpr Handler_Binding Bindings[] = {
    {Code::END_SUB, Statement_End_Sub},
    {Code::DIM_LOCAL, Statement_Dim_Local},
};

} // namespace

// Works on the statement's text: splits off the name, finds the SUB, passes the arguments one by
// one, then records the call and jumps. The call state changes only after the last check, so a
// refused call leaves the caller's scope and return stack as they were, though parameters may
// already hold new values.
void Call_Sub(Run_State& run) {
    std::string written = run.Statement_As_Written;
    if (written.empty() || written.back() != ')') {
        Raise_Error(run, Error::Not_Correct_Expression);
        return;
    }
    // Without its last parenthesis the text is split at the first opening one, so parentheses
    // inside the arguments survive: ADD(A, B(2)) gives the name ADD and the rest "A, B(2)".
    written.pop_back();
    const std::size_t open = written.find('(');
    if (open == std::string::npos) {
        Raise_Error(run, Error::Not_Correct_Expression);
        return;
    }
    const std::string name = written.substr(0, open);
    std::string remaining = written.substr(open + 1);
    if (!Is_Valid_Variable_Name(name)) {
        Raise_Error(run, Error::Not_Correct_Sub_Name);
        return;
    }
    const std::string upper_name = Upper_Case(name);
    const int sub_index = Find_Sub(run, upper_name);
    if (sub_index == 0) {
        Raise_Error(run, Error::Call_Of_Unknown_Sub);
        return;
    }
    // A reference into Sub_Table, used until the jump: the table must not be resized in between.
    const Tableau_Sub& sub = run.Sub_Table[static_cast<std::size_t>(sub_index)];
    const std::size_t count = sub.Parameter_Names.size();
    bool nothing_left = false;
    for (std::size_t k = 0; k < count; ++k) {
        if (nothing_left) { // parameter k has no argument
            Raise_Error(run, Error::Not_Correct_Sub_Parameter_Count);
            return;
        }
        // The position counts from 1, and 0 means that no comma separates further arguments. For
        // "A,B" it is 2: the argument is the 1 character before it, and the rest starts at offset
        // 2, "B".
        const int comma = Position_Virgule_Entre_Parametres(remaining);
        std::string argument;
        if (comma != 0) {
            argument = remaining.substr(0, static_cast<std::size_t>(comma - 1));
            remaining = remaining.substr(static_cast<std::size_t>(comma));
        } else {
            argument = remaining;
            nothing_left = true;
        }
        // A comma after the last parameter's argument means that there are too many. The test
        // comes before this argument is evaluated.
        if (k + 1 == count && comma != 0) {
            Raise_Error(run, Error::Not_Correct_Sub_Parameter_Count);
            return;
        }
        if (!Pass_Argument(run, sub.Parameter_Names[k], sub.Parameter_Kinds[k], argument)) return;
    }
    // The return stack holds 1000 calls; one more is refused like a too deep GOSUB.
    if (run.Sub_Call_Depth >= Max_Sub_Call_Depth) {
        Raise_Structure_Error(run, Structure_Error::Too_Many_Nested_Gosub_Or_Events);
        return;
    }
    // Switched only now, because the arguments above had to be evaluated with the caller as the
    // current scope.
    run.Inside_Sub = true;
    run.Current_Sub_Index = sub_index;
    run.Current_Sub_Name = upper_name;
    run.Sub_Call_Depth += 1;
    if (static_cast<int>(run.Sub_Return_Stack.size()) <= run.Sub_Call_Depth)
        run.Sub_Return_Stack.resize(static_cast<std::size_t>(run.Sub_Call_Depth) + 1);
    // Saved before the jump moves the flow; END_SUB puts this index back.
    run.Sub_Return_Stack[static_cast<std::size_t>(run.Sub_Call_Depth)] = run.Current_Index;
    run.Active_Sub_Names.push_back(upper_name);
    KESTRILON_ASSERT(run.Sub_Call_Depth <= Max_Sub_Call_Depth &&
                         run.Active_Sub_Names.size() == static_cast<std::size_t>(run.Sub_Call_Depth),
                     "the SUB call depth stays within its 1000 calls and names each active call");
    Jump_To(run, sub.Start_Index);
}

std::span<const Handler_Binding> Sub_Statement_Handlers() { return Bindings; }

} // namespace kestrilon
