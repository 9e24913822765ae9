// Fuzz target: the evaluator's entry points on any text, over a variable
// table that the first bytes choose, with each separator and language, and
// with the indexed search forced or not. The fast engine must agree with the
// plain one in everything (result, leftovers, failure, detail, fault), also
// when it evaluates a text again from its tape, on other values.
#include <QGuiApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/run/run_state.h"
#include "core/run/statement_fault.h"
#include "core/values/evaluator.h"
#include "oracles/expression_reference.h"
#include "core/values/functions_random.h"
#include "core/values/system_variables.h"
#include "core/values/variable_store.h"

namespace kestrilon {
namespace {

QGuiApplication* Application = nullptr;

struct Outcome {
    std::string Result, Values, Types, Fault, Detail;
    bool Error = false;
    bool operator==(const Outcome&) const = default;
};

enum class Entry { Numeric, String, Logical };

template <class Evaluate>
Outcome Capture(Run_State& run, Evaluate&& evaluate) {
    Outcome outcome;
    run.Error_Detail = "(before)";
    Seed_Random_Source(run.Random, 1);
    try {
        evaluate(outcome);
    } catch (const Statement_Fault& fault) {
        outcome.Fault = fault.what();
    }
    outcome.Error = run.Expression_Error;
    outcome.Detail = run.Error_Detail;
    return outcome;
}

Outcome Fast(Run_State& run, Entry entry, std::string_view text) {
    return Capture(run, [&](Outcome& o) {
        switch (entry) {
        case Entry::Numeric: Evaluate_Numeric(run, text); break;
        case Entry::String: o.Result = Evaluate_String(run, text); break;
        case Entry::Logical: o.Result = Evaluate_Logical(run, text) ? "true" : "false"; break;
        }
        Settle_Result_Text(run);
        for (const auto& token : run.Evaluator.Token_Values) o.Values += token.Text + "|";
        o.Types = run.Evaluator.Token_Types;
    });
}

Outcome Plain(Run_State& run, Reference_Evaluator& reference, Entry entry, std::string_view text) {
    return Capture(run, [&](Outcome& o) {
        switch (entry) {
        case Entry::Numeric: Reference_Evaluate_Numeric(run, reference, text); break;
        case Entry::String: o.Result = Reference_Evaluate_String(run, reference, text); break;
        case Entry::Logical: o.Result = Reference_Evaluate_Logical(run, reference, text) ? "true" : "false"; break;
        }
        for (const std::string& value : reference.Token_Values) o.Values += value + "|";
        o.Types = reference.Token_Types;
    });
}

// Each of the first bytes declares one variable: which name (and so which
// kind), whether it is an array, and a value.
void Declare_Variables(Run_State& run, const std::uint8_t*& data, std::size_t& size) {
    static const char* const Names[] = {"A", "X", "K%", "S$", "B", "I%", "N$", "M"};
    const std::size_t count = size > 0 ? data[0] % 9 : 0;
    ++data, size -= size > 0;
    for (std::size_t i = 0; i < count && size > 0; ++i, ++data, --size) {
        const std::uint8_t byte = data[0];
        const std::string name = Names[byte & 7];
        const bool array = byte & 8;
        const int value = static_cast<int>(byte >> 4) - 4;
        int slot = 0;
        if (Find_Variable(run, name, slot)) continue;
        const char last = name.back();
        if (array) {
            if (last == '%') Create_Integer_Array(run, name, 4);
            else if (last == '$') Create_String_Array(run, name, 4);
            else if (byte & 64) Create_Real_Array_2D(run, name, 3, 3);
            else Create_Real_Array(run, name, 4);
            continue;
        }
        if (last == '%') Create_Integer_Variable(run, name);
        else if (last == '$') Create_String_Variable(run, name);
        else Create_Real_Variable(run, name);
        Find_Variable(run, name, slot);
        if (last == '%') Write_Integer(run, slot, value);
        else if (last == '$') Write_String(run, slot, value < 0 ? "\"q\"" : std::to_string(value));
        else Write_Real(run, slot, value / 4.0);
    }
}

// Other values for every declared variable: the second evaluation of a text
// runs from the tape the first one made, on values it was not made with.
void Vary_Variables(Run_State& run, std::uint8_t seed) {
    static const double reals[] = {0.0, -0.5, 1.0 / 3.0, 1e20, 2.5, 123456789012345.0};
    static const std::int32_t integers[] = {0, -1, 2147483647, 3, -2147483647};
    static const char* const texts[] = {"", "12", "1,5", "\"q\"", "x"};
    for (int slot = 1; slot < Variable_Count(run); ++slot) {
        const Tableau_Variables& record = Variable_Record(run, slot);
        if (Is_System_Variable_Name(record.Name)) continue;
        const std::size_t k = seed + static_cast<std::size_t>(slot);
        switch (record.Kind) {
        case Kind_Integer: Write_Integer(run, slot, integers[k % std::size(integers)]); break;
        case Kind_Real: Write_Real(run, slot, reals[k % std::size(reals)]); break;
        case Kind_String: Write_String(run, slot, texts[k % std::size(texts)]); break;
        case Kind_Integer_Array: Write_Integer_Element(run, slot, 1, integers[k % std::size(integers)]); break;
        case Kind_Real_Array: Write_Real_Element(run, slot, 2, reals[k % std::size(reals)]); break;
        case Kind_String_Array: Write_String_Element(run, slot, 1, texts[k % std::size(texts)]); break;
        case Kind_Real_Array_2D: Write_Real_Element_2D(run, slot, 1, 2, reals[k % std::size(reals)]); break;
        default: break;
        }
    }
}

} // namespace
} // namespace kestrilon

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    kestrilon::Application = new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kestrilon;
    if (size < 1) return 0;
    static Silent_Host host;
    Run_State run;
    run.Host = &host;
    run.Native_Libraries_Allowed = false;
    const std::uint8_t flags = data[0];
    ++data, --size;
    run.Decimal_Separator = flags & 1 ? ',' : '.';
    run.Message_Language = flags & 2 ? 2 : 1;
    if (flags & 4) run.Evaluator.Indexed_From = 0;
    const Entry entry = static_cast<Entry>((flags >> 3) % 3);
    Reset_Variable_Store(run);
    Clear_Variables(run);
    Reset_System_Variable_Sources(run);
    Create_System_Variables(run);
    Declare_Variables(run, data, size);
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    Reference_Evaluator reference;
    (void)Fast(run, entry, text); // may make the text's tape
    Vary_Variables(run, flags);
    const Outcome fast = Fast(run, entry, text);
    const Outcome plain = Plain(run, reference, entry, text);
    if (fast == plain) return 0;
    // The clock may have moved between the two (TIMER, TIME$): only a
    // difference that both engines repeat is a fault.
    if (Fast(run, entry, text) != fast || Plain(run, reference, entry, text) != plain) return 0;
    std::fprintf(stderr, "engines differ on [%.*s]\nfast:  %s | %s | %s | %s | %d\nplain: %s | %s | %s | %s | %d\n",
                 static_cast<int>(text.size()), text.data(), fast.Result.c_str(), fast.Types.c_str(),
                 fast.Fault.c_str(), fast.Detail.c_str(), fast.Error, plain.Result.c_str(), plain.Types.c_str(),
                 plain.Fault.c_str(), plain.Detail.c_str(), plain.Error);
    std::abort();
}
