// The SUB pass: every SUB definition with its parameters, created once per
// run as SUBNAME!PARAM variables, and its END_SUB.
#include <string>

#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "core/program/structure_tables.h"
#include "core/statements/argument_splitting.h"
#include "core/statements/declarations.h"
#include "core/values/variable_store.h"

namespace kestrilon {
namespace {

// Checked before a parameter is added, so the 255th is accepted and the 256th raises an error.
constexpr std::size_t Max_Sub_Parameters = 255;

// Fills one entry from "NAME(P1, P2, ...)"; false when an error was raised.
bool Define_Sub(Run_State& run, Tableau_Sub& sub, const std::string& text) {
    // The parenthesis is required even before the name is checked: "SUB FOO" fails here as a
    // parameter error.
    const std::size_t open = text.find('(');
    if (open == std::string::npos) {
        Raise_Error(run, Error::Not_Correct_Sub_Parameter);
        return false;
    }
    const std::string name = text.substr(0, open);
    if (!Is_Valid_Variable_Name(name)) {
        Raise_Error(run, Error::Not_Correct_Sub_Name);
        return false;
    }
    // Starts at 1 because slot 0 is a placeholder, and skips the entry being defined, which is
    // already in the table.
    for (std::size_t i = 1; i < run.Sub_Table.size(); ++i)
        if (&run.Sub_Table[i] != &sub && run.Sub_Table[i].Name == name) {
            Raise_Error(run, Error::Sub_Name_Already_Used);
            return false;
        }
    sub.Name = name;
    // The text has at least the "(" found above, so back() is valid. Passing this test also means
    // the length is at least open + 2, which keeps the subtraction below from wrapping round.
    if (text.back() != ')') {
        Raise_Error(run, Error::Not_Correct_Expression);
        return false;
    }
    // Takes what lies between the first "(" and the final ")": for "FOO(A,B)" open is 3 and the
    // size 8, so 3 characters from position 4 give "A,B".
    const std::string parameters = text.substr(open + 1, text.size() - open - 2);
    // A view into parameters, which must therefore stay alive and unchanged while the loop runs.
    std::string_view list = parameters;
    std::string parameter;
    while (Extrait_Gauche_DIM(list, parameter)) {
        if (!parameter.empty() && parameter.back() == ')') {
            Raise_Error(run, Error::Negative_Coordinate);
            return false;
        }
        if (!Is_Valid_Variable_Name(parameter)) {
            Raise_Error(run, Error::Illegal_Variable_Name);
            return false;
        }
        // The SUB name in front keeps parameters of different SUBs apart: A in FOO becomes FOO!A.
        // A parameter listed twice in one SUB is caught just below, since the first one has
        // already been created.
        const std::string full_name = name + "!" + parameter;
        int slot = 0;
        if (Find_Variable(run, full_name, slot)) {
            Raise_Error(run, Error::Name_Already_Defined);
            return false;
        }
        // The kind comes from the bare parameter name and later chooses which sort of variable is
        // created.
        const int kind = Simple_Kind_Of(parameter);
        if (Name_Conflicts_With_Function(parameter, kind)) {
            Raise_Error(run, Error::Name_Is_A_Function_Name);
            return false;
        }
        if (sub.Parameter_Names.size() == Max_Sub_Parameters) {
            Raise_Error(run, Error::Not_Correct_Sub_Parameter);
            return false;
        }
        // Names and kinds grow together, so the same position in both vectors describes one
        // parameter. They are recorded before creation, so a failed creation leaves the parameter
        // listed.
        sub.Parameter_Names.push_back(full_name);
        sub.Parameter_Kinds.push_back(kind);
        const bool created = kind == Kind_Integer  ? Create_Integer_Variable(run, full_name)
                             : kind == Kind_String ? Create_String_Variable(run, full_name)
                                                   : Create_Real_Variable(run, full_name);
        if (!created) {
            Raise_Error(run, Error::Too_Many_Variables);
            return false;
        }
    }
    return true;
}

} // namespace

void Check_Sub_Structure(Run_State& run) {
    // Starts over with only the unused slot 0, so real SUBs are numbered from 1.
    run.Sub_Table.assign(1, Tableau_Sub{});
    const int count = static_cast<int>(run.Statement_Lines.size());
    // The END_SUB that follows each statement, found in one backward walk.
    std::vector<int> next_end_sub(static_cast<std::size_t>(count) + 1, 0);
    std::vector<std::string> upper(static_cast<std::size_t>(count));
    for (int i = count - 1; i >= 0; --i) {
        upper[static_cast<std::size_t>(i)] = Upper_Case(Trim(run.Statement_Lines[static_cast<std::size_t>(i)]));
        // Each position takes its own index if it is END_SUB, otherwise the answer of the
        // statement after it. With END_SUB at 3 and 7, positions 0 to 3 hold 3 and positions 4 to
        // 7 hold 7. The extra last element holds 0, for none.
        next_end_sub[static_cast<std::size_t>(i)] =
            upper[static_cast<std::size_t>(i)] == "END_SUB" ? i : next_end_sub[static_cast<std::size_t>(i) + 1];
    }
    int subs = 0, ended = 0;
    for (int i = 0; i < count; ++i) {
        const std::string& text = upper[static_cast<std::size_t>(i)];
        if (!(text.size() >= 5 && text.compare(0, 4, "SUB ") == 0)) continue;
        // Set before Define_Sub so that an error it raises finds this SUB as the current
        // statement.
        run.Current_Index = i;
        ++subs;
        run.Sub_Table.emplace_back();
        run.Sub_Table.back().Start_Index = i;
        // The entry is appended before the reference to it is taken, as growing the table could
        // move it. The first bad definition ends the pass, leaving later SUBs out of the table.
        if (!Define_Sub(run, run.Sub_Table.back(), Trim(text.substr(4)))) return;
        // The search starts at the statement after the SUB. A result of 0 means none, and cannot
        // be a real partner since an END_SUB that follows lies above i.
        const int end = i + 1 < count ? next_end_sub[static_cast<std::size_t>(i) + 1] : 0;
        if (end > i) {
            run.Sub_Table.back().End_Sub_Index = end;
            ++ended;
        }
    }
    // The counts compare SUBs with the SUBs that found an END_SUB, so a stray
    // END_SUB passes here and fails when it runs.
    if (ended > subs) {
        Raise_Structure_Error(run, Structure_Error::More_End_Sub_Than_Sub);
        return;
    }
    if (subs > ended) Raise_Structure_Error(run, Structure_Error::More_Sub_Than_End_Sub);
}

} // namespace kestrilon
