// IF, GOTO, GOSUB, RETURN, the loops, SELECT / CASE, the error handler and
// the message language. A jump names the statement before the next one to
// run: the loop then advances by one.
#include <string>

#include "core/run/assertions.h"
#include "core/run/errors.h"
#include "core/run/event_queue.h"
#include "core/program/label_table.h"
#include "core/run/run_state.h"
#include "core/program/structure_tables.h"
#include "core/statements/argument_splitting.h"
#include "core/statements/control_flow.h"
#include "core/statements/prepared_statements.h"
#include "core/statements/real_to_integer.h"
#include "core/statements/statement_handlers.h"
#include "core/statements/statement_values.h"
#include "core/values/variable_store.h"

namespace kestrilon {

// Steers a running program by rewriting Current_Index, the position the main loop advances from.
// The handlers in Bindings cut their texts from the current statement; IF THEN, GOSUB, NEXT and
// WHILE then go through shared bodies, which the Run_Kept_ functions enter with texts that are
// already split. Partners such as ELSE, END_WHILE or a CASE are looked up in the structure tables
// by Current_Index. FOR also leaves its limit, step and variable slot in its table entry, so it
// has to run before its NEXT. GOSUB positions wait on a stack in Run_State until RETURN pops them.
// A handler that meets an error raises it and returns at once.
void Jump_To(Run_State& run, int index) { run.Current_Index = index; }

bool Push_Gosub(Run_State& run) {
    run.Gosub_Depth += 1;
    // Depths count from 1, so 999 nested calls fit; the next one arrives here with depth 1000 and
    // is refused.
    if (run.Gosub_Depth > Max_Gosub_Depth) {
        // The depth stays incremented, nothing is pushed. A RETURN from the
        // error's handler reads the slot at that depth: it holds 0 (the
        // program goes on at its second statement, as such a RETURN always
        // has), and it exists, so the read never passes the stack's end.
        if (static_cast<int>(run.Gosub_Stack.size()) <= run.Gosub_Depth)
            run.Gosub_Stack.resize(static_cast<std::size_t>(run.Gosub_Depth) + 1, 0);
        Raise_Structure_Error(run, Structure_Error::Too_Many_Nested_Gosub_Or_Events);
        return false;
    }
    if (static_cast<int>(run.Gosub_Stack.size()) <= run.Gosub_Depth)
        run.Gosub_Stack.resize(static_cast<std::size_t>(run.Gosub_Depth) + 2);
    // The position kept is that of the GOSUB itself, not of the statement after it: RETURN puts it
    // back in Current_Index and the main loop's advance then steps past the GOSUB.
    run.Gosub_Stack[static_cast<std::size_t>(run.Gosub_Depth)] = run.Current_Index;
    return true;
}

namespace {

// The label text after a keyword: the upper-cased statement from a 1-based
// position, not trimmed.
std::string Label_After(const Run_State& run, int position) {
    // Callers pass the keyword's length plus 2, to skip the space and count from 1: 6 for GOTO, 7
    // for GOSUB, 15 for ON ERROR GOTO.
    return Extract_Right_From(run.Current_Statement, position);
}

void Statement_If_Block(Run_State& run) {
    bool condition = false;
    // The condition is taken from the statement as written, not from the upper-cased copy, so text
    // between quotes keeps its case. Position 4 follows "IF ".
    if (!Logical_Value(run, Extract_Right_From(run.Statement_As_Written, 4), condition)) {
        Raise_Error(run, Error::Not_Correct_Logical_Expression);
        return;
    }
    if (condition) return;
    const If_Entry* entry = If_Entry_At(run, run.Current_Index);
    if (!entry) {
        Raise_Error(run, Error::No_End_If_For_If);
        return;
    }
    // An Else_Index of 0 means the block has no ELSE. Landing on the ELSE's own index starts its
    // branch at the statement after it, so Statement_Else does not run on this path.
    Jump_To(run, entry->Else_Index != 0 ? entry->Else_Index : entry->End_If_Index);
}

// IF condition THEN statement, once its condition and THEN part are split.
void If_Then(Run_State& run, std::string_view condition_text, std::string_view then_part,
             Tape_Hint* hint = nullptr) {
    bool condition = false;
    if (!Logical_Value(run, condition_text, condition, hint)) {
        Raise_Error(run, Error::Not_Correct_Logical_Expression);
        return;
    }
    if (!condition) return;
    // The THEN part is not run here: it replaces Current_Statement, and the flag asks the main
    // loop to execute the current statement again with that text. Current_Index stays put, so a
    // jump or a GOSUB in the THEN part works from the IF's own position.
    run.Current_Statement.assign(then_part);
    run.Reexecute_Flag = true;
}

void Statement_If_Then(Run_State& run) {
    // The position of THEN is found in the upper-cased statement and then used on the written one,
    // so both texts must line up character for character. Adding 1 steps from the space to the T;
    // it also turns "not found" into 0, which yields an empty condition.
    const std::size_t then = run.Current_Statement.find(" THEN ") + 1;
    const std::string condition_text = If_Condition_Text(run.Statement_As_Written, then);
    // Written and Current_Statement are distinct strings: the view stays valid.
    If_Then(run, condition_text, If_Then_Part(run.Statement_As_Written, then));
}

// Reached when the true branch runs down into the ELSE, since a false IF jumps over it. What is
// left to do is skip the other branch.
void Statement_Else(Run_State& run) {
    const If_Entry* entry = If_Entry_With_Else(run, run.Current_Index);
    if (!entry) {
        Raise_Error(run, Error::No_End_If_For_Else);
        return;
    }
    Jump_To(run, entry->End_If_Index);
}

// END_IF, REPEAT and END_SELECT are only places to jump to or fall through, so they are bound to
// this.
void Statement_Nothing(Run_State&) {}

void Statement_Goto(Run_State& run) {
    int target = 0;
    if (!Is_Label(run, Label_After(run, 6), target)) {
        Raise_Error(run, Error::Not_A_Legal_Label);
        return;
    }
    Jump_To(run, target);
}

void Gosub(Run_State& run, std::string_view label) {
    int target = 0;
    if (!Is_Label(run, label, target)) {
        Raise_Error(run, Error::Not_A_Legal_Label);
        return;
    }
    // The label is resolved before the push, so an unknown label leaves the stack as it was. The
    // push must precede the jump, because it saves the Current_Index that the jump overwrites.
    if (!Push_Gosub(run)) return;
    Jump_To(run, target);
}

void Statement_Gosub(Run_State& run) { Gosub(run, Label_After(run, 7)); }

void Statement_Return(Run_State& run) {
    // Open GOSUBs are unwound first, even inside an event. Only a RETURN at depth 0 can end the
    // event itself or be an error.
    if (run.Gosub_Depth > 0) {
        // GOSUB and event returns are held in slots 1 .. Gosub_Depth.
        KESTRILON_ASSERT(static_cast<std::size_t>(run.Gosub_Depth) < run.Gosub_Stack.size(),
                         "the GOSUB depth stays within its stack");
        run.Current_Index = run.Gosub_Stack[static_cast<std::size_t>(run.Gosub_Depth)];
        run.Gosub_Depth -= 1;
        return;
    }
    if (run.In_Event) {
        // The pending events are drained while In_Event is still true; the flag is cleared last.
        Drain_Pending_Events(run);
        run.Stop_Flag = true;
        run.In_Event = false;
        return;
    }
    Raise_Error(run, Error::Return_Without_Gosub);
}

// FOR name = start TO end [STEP step], parsed on the upper-cased statement:
// the first "=", " TO " and "STEP " anywhere are taken.
bool Parse_For(Run_State& run, std::string& variable) {
    // For "FOR I = 1 TO 10 STEP 2", equal is 6, to is 9 and step is 16. The variable is then "I",
    // Argument_2 is "1", Argument_3 is cut from 13 as "10 " and trimmed to "10", and Argument_4 is
    // cut from 21 as "2".
    const std::string& upper = run.Current_Statement;
    const std::size_t equal = upper.find('=');
    if (equal == std::string::npos) {
        Raise_Error(run, Error::Equals_Sign_Missing);
        return false;
    }
    const std::size_t to = upper.find(" TO ");
    if (to == std::string::npos) {
        Raise_Error(run, Error::To_Missing);
        return false;
    }
    variable = Trim(upper.substr(4, equal > 4 ? equal - 4 : 0));
    // The tests on the positions here and below keep a misplaced keyword from producing a negative
    // length, which would wrap to a huge unsigned one. The part concerned becomes empty instead,
    // and its evaluation decides what follows.
    run.Argument_2 = Trim(equal + 1 <= to ? upper.substr(equal + 1, to - equal) : std::string());
    const std::size_t step = upper.find("STEP ");
    if (step != std::string::npos) {
        run.Argument_3 = step > to + 4 ? upper.substr(to + 4, step - to - 4) : std::string();
        run.Argument_4 = Trim(upper.substr(step + 5));
    } else {
        run.Argument_4 = "1";
        run.Argument_3 = upper.substr(to + 3);
    }
    run.Argument_3 = Trim(run.Argument_3);
    return true;
}

void Statement_For(Run_State& run) {
    std::string variable;
    if (!Parse_For(run, variable)) return;
    int slot = 0;
    if (!Find_Variable(run, variable, slot)) {
        Raise_Error(run, Error::Not_Defined_Variable);
        return;
    }
    // Recorded together with the slot so that NEXT can tell whether the slot still stands for this
    // name and skip the lookup.
    const Lookup_Context found_in = Lookup_Context::Of(run);
    const int kind = Variable_Kind(run, variable);
    if (kind != Kind_Integer && kind != Kind_Real) {
        Raise_Error(run, Error::For_Variable_Not_Simple_Integer_Or_Real);
        return;
    }
    double start = 0;
    if (!Numeric_Value(run, run.Argument_2, start)) {
        Raise_Error(run, Error::Not_Correct_For_Start_Expression);
        return;
    }
    if (kind == Kind_Integer) Write_Integer(run, slot, Real_To_Integer(start));
    else Write_Real(run, slot, start);
    Tableau_Boucles_For* entry = For_Entry_At(run, run.Current_Index);
    if (!entry) {
        Raise_Error(run, Error::Not_Correct_For_Start_Expression);
        return;
    }
    entry->Variable_Name = variable;
    entry->Variable_Kind = kind;
    entry->Slot_Known = true;
    entry->Slot = slot;
    entry->Slot_Context = found_in;
    double end = 0, step = 0;
    if (!Numeric_Value(run, run.Argument_3, end)) {
        Raise_Error(run, Error::Not_Correct_For_End_Expression);
        return;
    }
    // End and step are computed once, here, and NEXT reuses them. FOR does not compare the start
    // with the end, so the body runs at least once: "FOR I = 5 TO 1" makes one pass.
    entry->End_Value = end;
    if (!Numeric_Value(run, run.Argument_4, step)) {
        Raise_Error(run, Error::Not_Correct_For_Step_Expression);
        return;
    }
    entry->Step_Value = step;
}

// NEXT name.
// Whether two short texts are the same, without the library's call: NEXT
// compares its variable's name with its FOR's at every step.
bool Same_Name(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

void Next(Run_State& run, const std::string& name) {
    const Tableau_Boucles_For* entry = For_Entry_With_Next(run, run.Current_Index);
    const bool named = entry && Same_Name(entry->Variable_Name, name);
    // The slot FOR found, while it still holds; else a lookup by name.
    const bool known = named && entry->Slot_Known && entry->Slot_Context.Holds(run);
    int slot = known ? entry->Slot : 0;
    // Without a usable slot the name is looked up first, so an undefined variable is reported
    // before a NEXT that names the wrong loop. Past this block entry is not null: known implies
    // named, and the other path returns when named is false.
    if (!known) {
        if (!Find_Variable(run, name, slot)) {
            Raise_Error(run, Error::Not_Defined_Variable);
            return;
        }
        if (!named) {
            Raise_Error(run, Error::Error_In_For_Next_Structure);
            return;
        }
    }
    double value = 0;
    if (entry->Variable_Kind == Kind_Integer) {
        // The slot is the one a lookup by name finds: read it directly.
        const std::int32_t current = known ? Variable_Record(run.Variables, slot).Int_Value : Read_Integer(run, name);
        // The sum is made in 64 bits because 2147483647 + 1 would overflow an int. value keeps the
        // exact sum for the end test, even where the stored integer cannot hold it.
        const std::int64_t next = static_cast<std::int64_t>(current) + Real_To_Integer(entry->Step_Value);
        value = static_cast<double>(next);
        Write_Integer(run, slot, Real_To_Integer(value));
    } else {
        // By name: a system variable of the same name answers first.
        value = Read_Real(run, name) + entry->Step_Value;
        Write_Real(run, slot, value);
    }
    const bool finished = entry->Step_Value > 0 ? value > entry->End_Value : value < entry->End_Value;
    // The jump goes to the FOR's own index, so the body restarts after it and the start value is
    // not assigned again.
    if (!finished) Jump_To(run, entry->For_Index);
}

void Statement_Next(Run_State& run) { Next(run, run.Argument_1); }

// The innermost loop around the statement by position in the text.
template <typename Entries, typename Open, typename Close>
bool Exit_Loop(Run_State& run, const Entries& table, Open open, Close close, Error error) {
    int best = -1;
    int best_span = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const int o = open(table[i]), c = close(table[i]);
        // Both bounds are strict: the opening and closing statements are not inside their own
        // loop. With loops at 2 to 20 and 5 to 10 and the statement at 7, the spans are 18 and 5,
        // so the second is chosen.
        if (o < run.Current_Index && run.Current_Index < c && (best < 0 || c - o < best_span)) {
            best = static_cast<int>(i);
            best_span = c - o;
        }
    }
    if (best < 0) {
        Raise_Error(run, error);
        return false;
    }
    // Landing on the closing statement leaves the loop without executing it: NEXT does not step
    // the variable, END_WHILE does not go back and UNTIL does not test.
    Jump_To(run, close(table[static_cast<std::size_t>(best)]));
    return true;
}

void Statement_Exit_For(Run_State& run) {
    Exit_Loop(
        run, run.Structures.For_Table, [](const Tableau_Boucles_For& e) { return e.For_Index; },
        [](const Tableau_Boucles_For& e) { return e.Next_Index; }, Error::No_For_Next_Loop);
}

void Statement_Exit_While(Run_State& run) {
    Exit_Loop(
        run, run.Structures.While_Table, [](const Loop_Entry& e) { return e.Open_Index; },
        [](const Loop_Entry& e) { return e.Close_Index; }, Error::No_While_Loop);
}

void Statement_Exit_Repeat(Run_State& run) {
    Exit_Loop(
        run, run.Structures.Repeat_Table, [](const Loop_Entry& e) { return e.Open_Index; },
        [](const Loop_Entry& e) { return e.Close_Index; }, Error::No_Repeat_Loop);
}

// Three outcomes, so that a condition that could not be evaluated is not taken for a false one and
// no jump follows the raised error.
enum class Condition { True, False, Error_Raised };

// WHILE and UNTIL: let events through, then test the condition, written
// from the seventh character.
std::string Loop_Condition_Text(const Run_State& run) { return Extract_Right_From(run.Statement_As_Written, 7); }

Condition Test_Loop_Condition(Run_State& run, std::string_view condition_text, Tape_Hint* hint = nullptr) {
    // WHILE and UNTIL pass here at every turn, so even a loop with an empty body lets the host
    // handle its events.
    run.Host->Process_Pending_Events();
    bool condition = false;
    if (!Logical_Value(run, condition_text, condition, hint)) {
        Raise_Error(run, Error::Not_Correct_Logical_Expression);
        return Condition::Error_Raised;
    }
    return condition ? Condition::True : Condition::False;
}

void While(Run_State& run, std::string_view condition_text, Tape_Hint* hint = nullptr) {
    // A true condition simply falls into the body, and a raised error must not be followed by a
    // jump. Only a false one leaves, past the END_WHILE.
    if (Test_Loop_Condition(run, condition_text, hint) != Condition::False) return;
    const Loop_Entry* entry = While_Entry_At(run, run.Current_Index);
    if (!entry) {
        Raise_Error(run, Error::No_Corresponding_End_While);
        return;
    }
    Jump_To(run, entry->Close_Index);
}

void Statement_While(Run_State& run) { While(run, Loop_Condition_Text(run)); }

void Statement_End_While(Run_State& run) {
    const Loop_Entry* entry = While_Entry_With_End(run, run.Current_Index);
    if (!entry) {
        Raise_Error(run, Error::No_Corresponding_While);
        return;
    }
    // One before the WHILE, so that the WHILE itself runs again and tests its condition. For a
    // WHILE at index 0 this is -1, which the main loop's advance brings back to 0.
    Jump_To(run, entry->Open_Index - 1);
}

void Statement_Until(Run_State& run) {
    if (Test_Loop_Condition(run, Loop_Condition_Text(run)) != Condition::False) return;
    const Loop_Entry* entry = Repeat_Entry_With_Until(run, run.Current_Index);
    if (!entry) {
        Raise_Error(run, Error::No_Corresponding_Repeat);
        return;
    }
    // The REPEAT does nothing when executed, so its own index will do, without the -1 that
    // END_WHILE needs.
    Jump_To(run, entry->Open_Index);
}

void Statement_Select(Run_State& run) {
    double value = 0;
    if (!Numeric_Value(run, run.Argument_1, value)) {
        Raise_Error(run, Error::Not_Correct_Arithmetic_Expression);
        return;
    }
    const int selected = Real_To_Integer(value);
    const Select_Entry* entry = Select_Entry_At(run, run.Current_Index);
    if (!entry) {
        Raise_Error(run, Error::Error_In_Select_Structure);
        return;
    }
    // Case_Values and Case_Indexes run in parallel. The first equal value wins, so a duplicate
    // CASE further down is not reached from here; with no match, or no CASE at all, the whole
    // block is skipped.
    for (std::size_t k = 0; k < entry->Case_Values.size(); ++k)
        if (entry->Case_Values[k] == selected) {
            Jump_To(run, entry->Case_Indexes[k]);
            return;
        }
    Jump_To(run, entry->End_Select_Index);
}

// SELECT enters a branch just after its CASE, so a CASE is met when the branch above it has ended.
// It then leaves the block: branches do not run on into one another.
void Statement_Case(Run_State& run) {
    const Select_Entry* entry = Select_Entry_With_Case(run, run.Current_Index);
    if (!entry) {
        Raise_Error(run, Error::Error_In_Select_Structure);
        return;
    }
    Jump_To(run, entry->End_Select_Index);
}

void Statement_On_Error_Goto(Run_State& run) {
    int target = 0;
    if (!Is_Label(run, Label_After(run, 15), target)) {
        Raise_Error(run, Error::Not_A_Legal_Label);
        return;
    }
    // Set only once the label is known, so a wrong label leaves an earlier handler in force.
    run.On_Error_Active = true;
    run.Error_Handler_Index = target;
}

// Besides switching the handler off, this forgets the last error: number, message and line.
void Statement_Off_Error_Goto(Run_State& run) {
    run.On_Error_Active = false;
    run.Error_Number = 0;
    run.Error_Handler_Index = 0;
    run.Error_Message.clear();
    run.Error_Line.clear();
}

void Statement_Error_English(Run_State& run) { run.Message_Language = 1; }
void Statement_Error_French(Run_State& run) { run.Message_Language = 2; }

// IF and IF_THEN are separate codes: the block form relies on the structure table, the one-line
// form does not.
constexpr Handler_Binding Bindings[] = {
    {Code::IF, Statement_If_Block},
    {Code::IF_THEN, Statement_If_Then},
    {Code::ELSE, Statement_Else},
    {Code::END_IF, Statement_Nothing},
    {Code::GOTO, Statement_Goto},
    {Code::GOSUB, Statement_Gosub},
    {Code::RETURN, Statement_Return},
    {Code::FOR, Statement_For},
    {Code::NEXT, Statement_Next},
    {Code::EXIT_FOR, Statement_Exit_For},
    {Code::WHILE, Statement_While},
    {Code::END_WHILE, Statement_End_While},
    {Code::EXIT_WHILE, Statement_Exit_While},
    {Code::REPEAT, Statement_Nothing},
    {Code::UNTIL, Statement_Until},
    {Code::EXIT_REPEAT, Statement_Exit_Repeat},
    {Code::SELECT, Statement_Select},
    {Code::CASE, Statement_Case},
    {Code::END_SELECT, Statement_Nothing},
    {Code::ON_ERROR_GOTO, Statement_On_Error_Goto},
    {Code::OFF_ERROR_GOTO, Statement_Off_Error_Goto},
    {Code::ERROR_ENGLISH, Statement_Error_English},
    {Code::ERROR_FRENCH, Statement_Error_French},
};

} // namespace

std::span<const Handler_Binding> Control_Flow_Handlers() { return Bindings; }

std::string If_Condition_Text(std::string_view written, std::size_t then) {
    // For "IF A=1 THEN B=2", then is 7: the condition is the 4 characters from index 3, "A=1 ".
    // The written text must have at least 3 characters, or substr throws.
    return std::string(written.substr(3, then > 3 ? then - 3 : 0));
}

std::string_view If_Then_Part(std::string_view written, std::size_t then) {
    // then + 6 is the position, counted from 1, just after "THEN ": 13 in "IF A=1 THEN B=2", where
    // "B=2" starts. The result is a view, valid only as long as the written text.
    return Right_From_View(written, static_cast<int>(then) + 6);
}

bool Run_Kept_If_Then(Run_State& run, Prepared_Statement& kept) {
    // The condition was split beforehand, and the hint lives in the kept statement, so it carries
    // over from one execution to the next. The result is true even when an error was raised:
    // errors travel through Raise_Error, not through this value.
    If_Then(run, kept.Rest, kept.Then_Part, &kept.Rest_Tape);
    return true;
}

bool Run_Kept_While(Run_State& run, Prepared_Statement& kept) {
    While(run, kept.Rest, &kept.Rest_Tape);
    return true;
}

bool Run_Kept_Next(Run_State& run, Prepared_Statement& kept) {
    Next(run, kept.Argument_1);
    return true;
}

bool Run_Kept_Gosub(Run_State& run, Prepared_Statement& kept) {
    // Rest holds the label here, whereas for IF and WHILE it holds the condition.
    Gosub(run, kept.Rest);
    return true;
}

} // namespace kestrilon
