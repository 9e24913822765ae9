#pragma once
// Work state of the expression evaluator, shared by all evaluations (they
// never nest). Token_Values and Token_Types always have the same length: one
// type letter per entry. Each entry carries its text and, once it has been
// converted, its number, so that a value is converted at most once however
// often the rules look at it. The storage is kept between evaluations, so
// the common paths do not allocate.
#include <string>
#include <vector>

#include "core/values/compiled_expression.h"
#include "core/values/expression_token.h"

namespace kestrilon {

struct Evaluator_State {
    std::vector<Expression_Token> Token_Values;
    std::string Token_Types;
    bool Changed_Flag = false;
    // From this many entries on, the rules search through an index of the
    // pattern occurrences (n log n) instead of the type letters (n squared).
    // Tests lower it to check the indexed search on every expression.
    std::size_t Indexed_From = 48;
    // Tapes of the expressions evaluated so far (see compiled_expression.h),
    // and the recording under way, if any.
    Expression_Cache Compiled;
    Expression_Recorder* Recorder = nullptr;
    // Every evaluation on the rules, none from a tape: the plain path that
    // the tapes are checked against.
    bool Literal_Only = false;
    // Tapes of numbers and truths run as general tapes too: the path the
    // typed ones are checked against.
    bool Typed_Tapes_Off = false;
    // A numeric result from a tape may leave its text to be written when
    // something reads it (see Settle_Result_Text): how (Text_Due's codes)
    // and with which decimal separator.
    unsigned char Result_Text_Due = 0;
    char Result_Separator = '.';
    // Set by a typed tape run for a statement's hinted evaluation, which
    // returns its value and writes no result entry (writing it was a third
    // of a short tape's run, and nothing reads it); every evaluation that
    // leaves its entries clears it. Reading the result while it is set is
    // a fault.
    bool Result_Not_Left = false;
};

} // namespace kestrilon
