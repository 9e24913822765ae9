// Statements without a keyword: assignment, label statement, SUB call.
#include <string>

#include "core/run/errors.h"
#include "core/program/label_table.h"
#include "core/run/run_state.h"
#include "core/statements/argument_splitting.h"
#include "core/statements/declarations.h"
#include "core/statements/execute_statement.h"
#include "core/statements/prepared_statements.h"
#include "core/statements/real_to_integer.h"
#include "core/statements/statement_values.h"
#include "core/statements/sub_calls.h"
#include "core/values/compiled_expression.h"
#include "core/values/typed_tape.h"
#include "core/values/variable_store.h"

namespace kestrilon {
namespace {

bool Evaluate_Index(Run_State& run, const std::string& text, int& index, Tape_Hint* hint) {
    double value = 0;
    if (!Numeric_Value(run, text, value, hint)) {
        Raise_Error(run, Error::Not_Correct_Arithmetic_Expression);
        return false;
    }
    index = Real_To_Integer(value);
    return true;
}

// Evaluates the value text by the target's kind and stores it.
void Assign_Value(Run_State& run, const Variable_Reference& target, const std::string& value_text,
                  Tape_Hint* hint) {
    if (Is_String_Kind(target.Kind)) {
        std::string text;
        if (!String_Value(run, value_text, text, hint)) {
            Raise_Error(run, Error::Not_Correct_String_Expression);
            return;
        }
        Store_Text(run, target, std::move(text));
        return;
    }
    double value = 0;
    if (!Numeric_Value(run, value_text, value, hint)) {
        Raise_Error(run, Error::Not_Correct_Arithmetic_Expression);
        return;
    }
    Store_Number(run, target, value);
}

// Splits an element target "NAME(i)" or "NAME(i, j)": its name and index
// texts, when it has an opening parenthesis and a valid name.
void Split_Element_Target(const std::string& target, Prepared_Element& element) {
    const std::size_t open = target.find('(');
    element.Valid_Shape = open != std::string::npos && Is_Valid_Variable_Name(target.substr(0, open));
    if (element.Valid_Shape) {
        element.Name = target.substr(0, open);
        element.Indexes = target.substr(open + 1, target.size() - open - 2);
        const std::size_t comma = Top_Level_Comma(element.Indexes);
        element.Has_Comma = comma != std::string::npos;
        if (element.Has_Comma) {
            element.First = element.Indexes.substr(0, comma);
            element.Second = element.Indexes.substr(comma + 1);
        }
    }
    element.Made = true;
}

// The array's slot and kind, found again only when variables were created
// or freed or the SUB context changed since the last lookup.
void Look_Up_Element(Run_State& run, Prepared_Element& element) {
    if (element.Lookup_Made && element.Context.Holds(run)) return;
    element.Found = Find_Variable(run, element.Name, element.Slot);
    element.Kind = element.Found ? Variable_Kind(run, element.Name) : 0;
    element.Context = Lookup_Context::Of(run);
    element.Lookup_Made = true;
}

// "NAME(i) = v" or "NAME(i, j) = v" on a split target. False when the
// variable is not an array: recognition then goes on with the other shapes.
bool Assign_Element(Run_State& run, Prepared_Element& element, const std::string& value_text, Tape_Hint* hint) {
    if (!element.Valid_Shape) {
        Raise_Error(run, Error::Illegal_Variable_Name);
        return true;
    }
    Look_Up_Element(run, element);
    if (!element.Found) {
        Raise_Error(run, Error::Not_Defined_Variable);
        return true;
    }
    if (!Is_Array_Kind(element.Kind)) return false;
    Variable_Reference reference;
    reference.Name = element.Name;
    reference.Slot = element.Slot;
    reference.Kind = element.Kind;
    const bool two = Is_Array_2D_Kind(element.Kind);
    if (!two) {
        if (!Evaluate_Index(run, element.Indexes, reference.Index_1, &element.Index_Tapes[0])) return true;
    } else {
        if (!element.Has_Comma) {
            Raise_Error(run, Error::Not_Correct_Array_Index_Expression);
            return true;
        }
        if (!Evaluate_Index(run, element.First, reference.Index_1, &element.Index_Tapes[0]) ||
            !Evaluate_Index(run, element.Second, reference.Index_2, &element.Index_Tapes[1]))
            return true;
    }
    // The array is checked where it is now: an evaluation that created or
    // freed variables sends the check back to the name.
    bool in_bounds = false;
    if (element.Context.Holds(run)) {
        const Tableau_Variables& record = Variable_Record(run.Variables, element.Slot);
        in_bounds = two ? Indexes_In_Bounds(record, reference.Index_1, reference.Index_2)
                        : Index_In_Bounds(record, reference.Index_1);
    } else {
        in_bounds = two ? Check_Indexes(run, element.Name, reference.Index_1, reference.Index_2)
                        : Check_Index(run, element.Name, reference.Index_1);
    }
    if (!in_bounds) {
        Raise_Error(run, Error::Array_Index_Out_Of_Range);
        return true;
    }
    Assign_Value(run, reference, value_text, hint);
    return true;
}

// An element target of a statement that is not kept: split for this run only.
bool Assign_Element(Run_State& run, const std::string& target, const std::string& value_text, Tape_Hint* hint) {
    Prepared_Element element;
    Split_Element_Target(target, element);
    return Assign_Element(run, element, value_text, hint);
}

// An element target of a kept statement: split once, its array looked up
// once per lookup context.
bool Assign_Kept_Element(Run_State& run, const std::string& target, const std::string& value_text,
                         Prepared_Assignment& kept) {
    if (!kept.Element.Made) Split_Element_Target(target, kept.Element);
    return Assign_Element(run, kept.Element, value_text, &kept.Value_Tape);
}

bool Same_Lookup_Context(const Prepared_Assignment& kept, const Run_State& run) {
    return kept.Lookup_Made && kept.Context.Holds(run);
}

// The target's slot and kind by name; kept for the statement while no
// variable is created or freed and the SUB context stays the same.
bool Look_Up_Target(Run_State& run, const std::string& target, Prepared_Assignment* kept, int& slot, int& kind) {
    if (kept && Same_Lookup_Context(*kept, run)) {
        slot = kept->Slot;
        kind = kept->Kind;
        return kept->Found;
    }
    const bool found = Find_Variable(run, target, slot);
    kind = found ? Variable_Kind(run, target) : 0;
    if (kept) {
        kept->Lookup_Made = true;
        kept->Found = found;
        kept->Slot = slot;
        kept->Kind = kind;
        kept->Context = Lookup_Context::Of(run);
    }
    return found;
}

// "NAME = v". False when the variable is an array.
bool Assign_Simple(Run_State& run, const std::string& target, const std::string& value_text,
                   Prepared_Assignment* kept) {
    Variable_Reference reference; // a simple variable is stored by its slot: no name needed
    if (!Look_Up_Target(run, target, kept, reference.Slot, reference.Kind)) {
        Raise_Error(run, Error::Not_Defined_Variable);
        return true;
    }
    if (Is_Array_Kind(reference.Kind)) return false;
    Assign_Value(run, reference, value_text, kept ? &kept->Value_Tape : nullptr);
    return true;
}

// An assignment to an element or a simple variable. False when the target is
// neither, before anything is done: the statement may be a label or a call.
bool Assign(Run_State& run, const std::string& target, const std::string& value_text, Prepared_Assignment* kept) {
    if (!target.empty() && target.back() == ')')
        return kept && kept->Made ? Assign_Kept_Element(run, target, value_text, *kept)
                                  : Assign_Element(run, target, value_text, kept ? &kept->Value_Tape : nullptr);
    const bool valid = kept && kept->Made ? kept->Valid_Name : Is_Valid_Variable_Name(target);
    return valid && Assign_Simple(run, target, value_text, kept);
}

// A simple number variable found for this lookup context, given a value
// whose typed tape runs: stored as Assign_Value stores it, without the
// reference and the evaluator's text entry in between. False, with nothing
// done, where the plain assignment must run.
bool Assign_Typed_Number(Run_State& run, Prepared_Assignment& kept) {
    if (!kept.Valid_Name || !kept.Found || (kept.Kind != Kind_Integer && kept.Kind != Kind_Real) ||
        !Same_Lookup_Context(kept, run))
        return false;
    Typed_Tape* typed = Hinted_Typed_Tape(run, &kept.Value_Tape, 'N');
    double value = 0;
    if (!typed || !Run_Typed_Numeric(run, *typed, value)) return false;
    Store_Simple_Number(run, kept.Kind, kept.Slot, value);
    return true;
}

} // namespace

bool Run_Kept_Assignment(Run_State& run, Prepared_Statement& kept) {
    Prepared_Assignment& assignment = kept.Assignment;
    if (!assignment.Made || !assignment.Has_Equal) return false;
    return Assign_Typed_Number(run, assignment) || Assign(run, assignment.Target, assignment.Value_Text, &assignment);
}

void Execute_Without_Keyword(Run_State& run) {
    const std::string& upper = run.Current_Statement;
    // What recognition kept for this statement; the target and value are
    // copied out, since evaluating the value may run other statements.
    Prepared_Statement* kept = run.Preparation.Current;
    Prepared_Assignment* kept_assignment = kept ? &kept->Assignment : nullptr;
    bool has_equal = false;
    std::string target, value_text;
    if (kept_assignment && kept_assignment->Made) {
        has_equal = kept_assignment->Has_Equal;
        target = kept_assignment->Target;
        value_text = kept_assignment->Value_Text;
    } else {
        const std::size_t equal = upper.find('=');
        has_equal = equal != std::string::npos;
        if (has_equal) {
            target = Trim(upper.substr(0, equal));
            value_text = run.Statement_As_Written.substr(equal + 1);
        }
        if (kept_assignment) {
            kept_assignment->Made = true;
            kept_assignment->Has_Equal = has_equal;
            kept_assignment->Target = target;
            kept_assignment->Value_Text = value_text;
            kept_assignment->Valid_Name = Is_Valid_Variable_Name(target);
        }
    }
    if (has_equal && Assign(run, target, value_text, kept_assignment)) return;
    if (upper.size() >= 2 && upper.back() == ':' &&
        Controle_Label(run, std::string_view(upper).substr(0, upper.size() - 1)))
        return; // a label statement does nothing
    Call_Sub(run);
}

} // namespace kestrilon
