#pragma once
// The three ways the rest of the interpreter evaluates an expression text,
// and the parsing of a variable reference that a statement writes to.
// Failures set run.Expression_Error (and usually run.Error_Detail); the
// caller raises its own error number. A text that does not convert to a
// number escapes the statement as a Statement_Fault.
#include <string>
#include <string_view>

namespace kestrilon {

struct Run_State;
struct Tape_Hint;

// A statement that evaluates the same text at every run may pass a hint of
// its own for that text: the tape found is then found again without a
// lookup.

// 0 when Expression_Error is set. After success run.Evaluator.Token_Values
// holds exactly one entry, the result; its text once Settle_Result_Text has
// run (Result_Text does that). Evaluate_Numeric and Evaluate_Logical with a
// hint may leave no entry: their caller takes the value they return.
double Evaluate_Numeric(Run_State& run, std::string_view text, Tape_Hint* hint = nullptr);
// Empty when Expression_Error is set.
std::string Evaluate_String(Run_State& run, std::string_view text, Tape_Hint* hint = nullptr);
// False when Expression_Error is set.
bool Evaluate_Logical(Run_State& run, std::string_view text, Tape_Hint* hint = nullptr);

// Before PRINT shows the result text: when Decimal_Point_Ok is false, the
// first comma of the first entry becomes a point.
void Print_Number_Text_Fixup(Run_State& run);

// Part of the run reset: empties the entries and clears Expression_Error
// and Error_Detail.
void Reset_Evaluator(Run_State& run);

// Text of the result of the last evaluation (the first entry), for PRINT.
const std::string& Result_Text(Run_State& run);
// Writes the result's text where an evaluation from a tape left it owed:
// before anything reads run.Evaluator.Token_Values as texts.
void Settle_Result_Text(Run_State& run);

struct Variable_Reference {
    bool Ok = false;
    std::string Name;   // upper case
    int Kind = 0;
    int Index_1 = 0;
    int Index_2 = 0;
    int Slot = 0;
    std::string Message; // empty on success
};

// A, A$(I+1), M(1,2): the variable a statement writes to.
Variable_Reference Parse_Variable_Reference(Run_State& run, std::string_view text);

} // namespace kestrilon
