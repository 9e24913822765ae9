// DIM, FREE, the assignment, LABEL, READ and RESTORE.
#include <algorithm>
#include <string>

#include "core/run/errors.h"
#include "core/program/label_table.h"
#include "core/run/run_state.h"
#include "core/statements/argument_splitting.h"
#include "core/statements/declarations.h"
#include "core/statements/real_to_integer.h"
#include "core/statements/statement_handlers.h"
#include "core/statements/statement_values.h"
#include "core/values/text_limits.h"
#include "core/values/variable_store.h"

namespace kestrilon {

// Creates and frees variables, registers labels and feeds DATA items to READ. DIM cuts its list
// into declarations and passes each to Declare_Variable, which checks the name, evaluates array
// bounds and creates the variable; local declarations take the same path under a prefixed name.
// LABEL looks each name up in the source and records where it was found. READ and RESTORE share
// the position in run.Structures.Data: READ consumes items and moves on from one DATA statement to
// the next, RESTORE goes back to the first. The first error ends a statement, and what it had
// already done stays done.
bool Extrait_Gauche_DIM(std::string_view& list, std::string& declaration) {
    list = Trimmed_View(list);
    if (list.empty()) return false;
    bool open = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Tracking the parenthesis keeps the comma between two bounds from ending a declaration:
        // "A(2,3), B$" gives "A(2,3)" and leaves " B$" for the next call.
        if (list[i] == '(') open = true;
        else if (list[i] == ')') open = false;
        else if (list[i] == ',' && !open) {
            declaration = Trim(list.substr(0, i));
            list.remove_prefix(i + 1);
            return true;
        }
    }
    // The last declaration takes all that remains, and the emptied list makes the next call return
    // false. A comma at the very end therefore adds no declaration.
    declaration = list;
    list = {};
    return true;
}

std::string_view Extrait_Gauche_READ(std::string_view data, std::size_t& offset) {
    // An offset beyond the data is brought back to its end, which gives an empty item rather than
    // an exception from substr.
    const std::size_t start = std::min(offset, data.size());
    bool quoted = false;
    for (std::size_t i = start; i < data.size(); ++i) {
        if (data[i] == '"') quoted = !quoted;
        else if (data[i] == ',' && !quoted) {
            // With the data "A,B",3 the comma inside the quotes is passed over: the first item is
            // "A,B" with its quotes and the offset becomes 6, where the 3 starts.
            offset = i + 1;
            return data.substr(start, i - start);
        }
    }
    offset = data.size();
    return data.substr(start);
}

int Simple_Kind_Of(const std::string& name) {
    if (!name.empty() && name.back() == '%') return Kind_Integer;
    if (!name.empty() && name.back() == '$') return Kind_String;
    return Kind_Real;
}

namespace {

bool Evaluate_Bound(Run_State& run, const std::string& text, int& bound) {
    double value = 0;
    if (!Numeric_Value(run, Trim(text), value)) {
        Raise_Error(run, Error::Not_Correct_Object_Number_Expression);
        return false;
    }
    // The sign is not checked here; Declare_Variable refuses negative bounds once it has them all.
    bound = Real_To_Integer(value);
    return true;
}

// Takes the name without the SUB prefix. A local declaration is checked with Find_Local_Variable
// alone, a global one with Find_Variable.
bool Check_New_Name(Run_State& run, const std::string& name, Declaration_Scope scope) {
    if (!Is_Valid_Variable_Name(name)) {
        Raise_Error(run, Error::Illegal_Variable_Name);
        return false;
    }
    int slot = 0;
    const bool exists =
        scope == Declaration_Scope::Local ? Find_Local_Variable(run, name, slot) : Find_Variable(run, name, slot);
    if (exists) {
        Raise_Error(run, Error::Name_Already_Defined);
        return false;
    }
    return true;
}

} // namespace

bool Declare_Variable(Run_State& run, const std::string& declaration, Declaration_Scope scope) {
    const bool local = scope == Declaration_Scope::Local;
    // Locals are stored under the SUB's name and "!": X% in a SUB named P becomes P!X%. The checks
    // on validity, existence and kind use the bare name; creation and the parameter check use the
    // full one.
    const std::string prefix = local ? run.Current_Sub_Name + "!" : std::string();
    // A closing parenthesis at the very end is what makes a declaration an array; everything else
    // must pass as a simple name.
    if (declaration.empty() || declaration.back() != ')') {
        const std::string full_name = prefix + declaration;
        // A parameter exists as a local variable too: name the real reason first.
        if (local && Is_Valid_Variable_Name(declaration) &&
            Is_Sub_Parameter(run, full_name, run.Current_Sub_Index)) {
            Raise_Error(run, Error::Variable_Already_A_Parameter);
            return false;
        }
        if (!Check_New_Name(run, declaration, scope)) return false;
        const int kind = Simple_Kind_Of(declaration);
        // Only global names are compared with the function names, so a local variable may bear
        // one.
        if (!local && Name_Conflicts_With_Function(declaration, kind)) {
            Raise_Error(run, Error::Name_Is_A_Function_Name);
            return false;
        }
        const bool created = kind == Kind_Integer  ? Create_Integer_Variable(run, full_name)
                             : kind == Kind_String ? Create_String_Variable(run, full_name)
                                                   : Create_Real_Variable(run, full_name);
        if (!created) Raise_Error(run, Error::Too_Many_Variables);
        return created;
    }

    const std::size_t open = declaration.find('(');
    if (open == std::string::npos) {
        Raise_Error(run, Error::Illegal_Variable_Name);
        return false;
    }
    const std::string name = declaration.substr(0, open);
    if (!Check_New_Name(run, name, scope)) return false;
    const std::size_t close = declaration.find(')');
    // For "T%(2,3)" the name is "T%" and the bounds are "2,3", cut at their comma into 2 and 3. A
    // ")" that comes before the "(" gives empty bounds instead of a wrapped length.
    const std::string bounds = Trim(close > open ? declaration.substr(open + 1, close - open - 1) : std::string());
    const std::size_t first_comma = bounds.find(',');
    // A second comma means a third dimension. It is refused before any bound is evaluated.
    if (first_comma != std::string::npos && bounds.find(',', first_comma + 1) != std::string::npos) {
        Raise_Error(run, Error::Too_Many_Array_Dimensions);
        return false;
    }
    const bool two_indexes = first_comma != std::string::npos;
    const int element_kind = Simple_Kind_Of(name);
    const int kind = Array_Kind_Of(element_kind, two_indexes);
    if (!local && Name_Conflicts_With_Function(name, kind)) {
        Raise_Error(run, Error::Name_Is_A_Function_Name);
        return false;
    }
    // bound2 stays 0 for a single dimension, so the test for negative bounds below covers both
    // shapes.
    int bound1 = 0, bound2 = 0;
    if (!Evaluate_Bound(run, two_indexes ? bounds.substr(0, first_comma) : bounds, bound1)) return false;
    if (two_indexes && !Evaluate_Bound(run, bounds.substr(first_comma + 1), bound2)) return false;
    // A negative bound would make an array without cells.
    if (bound1 < 0 || bound2 < 0) {
        Raise_Error(run, Error::Not_Correct_Array_Size);
        return false;
    }
    const std::string full_name = prefix + name;
    bool created = false;
    if (!two_indexes) {
        created = element_kind == Kind_Integer  ? Create_Integer_Array(run, full_name, bound1)
                  : element_kind == Kind_String ? Create_String_Array(run, full_name, bound1)
                                                : Create_Real_Array(run, full_name, bound1);
    } else {
        created = element_kind == Kind_Integer  ? Create_Integer_Array_2D(run, full_name, bound1, bound2)
                  : element_kind == Kind_String ? Create_String_Array_2D(run, full_name, bound1, bound2)
                                                : Create_Real_Array_2D(run, full_name, bound1, bound2);
    }
    // Names and bounds have been checked by now, so a failed creation is reported as a lack of
    // capacity.
    if (!created) Raise_Error(run, Error::Array_Capacity_Exceeded);
    return created;
}

namespace {

void Statement_Dim(Run_State& run) {
    // The list is a view into Argument_1, which must therefore stay unchanged while the
    // declarations are carried out, including the evaluation of their bounds.
    std::string_view list = run.Argument_1;
    std::string declaration;
    while (Extrait_Gauche_DIM(list, declaration))
        if (!Declare_Variable(run, declaration, Declaration_Scope::Global)) return;
}

void Statement_Free(Run_State& run) {
    Variable_Reference reference;
    if (!Resolve_Variable(run, run.Argument_1, reference)) {
        Raise_Error(run, Error::Not_Defined_Variable);
        return;
    }
    Delete_Variable(run, reference.Slot);
}

void Statement_Label(Run_State& run) {
    std::string list = run.Argument_1, name;
    while (Extrait_Gauche_LABEL(list, name)) {
        int ignored = 0;
        // A name given twice in one LABEL list is caught here too, since the first one is already
        // inserted when the second is checked.
        if (Is_Label(run, name, ignored)) {
            Raise_Error(run, Error::Label_Defined_Twice);
            return;
        }
        if (!Syntaxe_Label(name)) {
            Raise_Error(run, Error::Label_Not_Defined);
            return;
        }
        // The search answers with an index, or with -1 when the label is nowhere and -2 when it is
        // found several times. Both must be ruled out before the insertion, as jumps use the
        // stored index.
        const int found = Cherche_Label_Dans_Source(run, name);
        if (found == -2) {
            Raise_Error(run, Error::Label_Found_Several_Times);
            return;
        }
        if (found == -1) {
            Raise_Error(run, Error::Label_Not_Defined);
            return;
        }
        Insere_Label(run, name, found);
    }
}

// The next DATA item, moving to the following DATA statements as needed.
bool Next_Data_Item(Run_State& run, std::string& item) {
    Data_Position& data = run.Structures.Data;
    // The current DATA text is used up once the offset reaches its end. In "1," the offset after
    // the first item is already 2, the full length, so the last comma yields no empty item, while
    // "1,,2" does yield one in the middle.
    if (data.Data_Offset >= data.Data_Rest.size()) {
        const int last = static_cast<int>(run.Statement_Lines.size()) - 1;
        if (data.Data_Index >= last) {
            Raise_Error(run, Error::Out_Of_Data);
            return false;
        }
        bool found = false;
        for (int i = data.Data_Index + 1; i <= last && !found; ++i) {
            const std::string trimmed = Trim(run.Statement_Lines[static_cast<std::size_t>(i)]);
            // The keyword is recognised in any case and after leading blanks. Since the line is
            // trimmed, more than 5 characters means there is something after "DATA ", so the new
            // text is not empty; a bare DATA is skipped.
            if (trimmed.size() > 5 && Upper_Case(trimmed.substr(0, 5)) == "DATA ") {
                data.Data_Index = i;
                data.Data_Rest = trimmed.substr(5);
                data.Data_Offset = 0;
                found = true;
            }
        }
        if (!found) {
            // The position has not moved when nothing is found, so a further READ raises the same
            // error until a RESTORE.
            Raise_Error(run, Error::Out_Of_Data);
            return false;
        }
    }
    const std::string_view next = Extrait_Gauche_READ(data.Data_Rest, data.Data_Offset);
    // The length is checked before the copy into item. next is only a view into Data_Rest and must
    // not outlive a change of that text.
    Check_Built_Length(next.size());
    item = next;
    return true;
}

void Statement_Read(Run_State& run) {
    if (!run.Structures.Data.Data_Found) {
        Raise_Error(run, Error::No_Data_Found);
        return;
    }
    Variable_Reference reference;
    // The variable is resolved before an item is taken, so an undefined name consumes no data. An
    // item that then fails to evaluate has been consumed, and the next READ goes on after it.
    if (!Resolve_Variable(run, run.Argument_1, reference)) {
        Raise_Error(run, Error::Not_Defined_Variable);
        return;
    }
    std::string item;
    if (!Next_Data_Item(run, item)) return;
    // The variable's kind decides how the item is read. Items are evaluated as expressions, so a
    // text item still has its quotes at this point.
    if (Is_String_Kind(reference.Kind)) {
        std::string text;
        if (!String_Value(run, item, text)) {
            Raise_Error(run, Error::Not_Correct_String_Expression);
            return;
        }
        Store_Text(run, reference, text);
    } else {
        double value = 0;
        if (!Numeric_Value(run, item, value)) {
            Raise_Error(run, Error::Not_Correct_Arithmetic_Expression);
            return;
        }
        Store_Number(run, reference, value);
    }
}

void Statement_Restore(Run_State& run) {
    Data_Position& data = run.Structures.Data;
    if (!data.Data_Found) {
        Raise_Error(run, Error::No_Data_Found);
        return;
    }
    // Index, text and offset must be reset together: with an old offset the next READ would start
    // in the middle of the first DATA text, or skip it.
    data.Data_Index = data.First_Data_Index;
    data.Data_Rest = data.First_Data_Text;
    data.Data_Offset = 0;
}

constexpr Handler_Binding Bindings[] = {
    {Code::DIM, Statement_Dim},   {Code::FREE, Statement_Free},       {Code::LABEL, Statement_Label},
    {Code::READ, Statement_Read}, {Code::RESTORE, Statement_Restore},
};

} // namespace

// The span refers to a table with static storage, so callers may keep it for the whole run.
std::span<const Handler_Binding> Declaration_Handlers() { return Bindings; }

} // namespace kestrilon
