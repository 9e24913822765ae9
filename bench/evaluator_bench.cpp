// Nanoseconds per evaluation of the expression evaluator alone, for the fast
// engine and the plain one: a numeric expression with variables, a string
// concatenation and a comparison. Run by hand: evaluator_bench [iterations]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/run/run_state.h"
#include "core/values/evaluator.h"
#include "oracles/expression_reference.h"
#include "core/values/variable_store.h"

using namespace kestrilon;

namespace {

// Gives the mean time of one call in nanoseconds. The clock's two readings enclose the whole loop,
// so its own cost is spread over all the iterations, and the loop's overhead stays in the result.
template <class Evaluate>
double Nanoseconds_Per_Call(long iterations, Evaluate&& evaluate) {
    // A tenth as many untimed calls go first, 20000 for the default 200000; below 10 iterations
    // the division gives 0 and there is no warm-up.
    for (long i = 0; i < iterations / 10; ++i) evaluate(); // warm up
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < iterations; ++i) evaluate();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return std::chrono::duration<double, std::nano>(elapsed).count() / static_cast<double>(iterations);
}

void Set_Up(Run_State& run) {
    Reset_Variable_Store(run);
    Clear_Variables(run);
    Reset_System_Variable_Sources(run);
    Create_System_Variables(run);
    int slot = 0;
    Create_Real_Variable(run, "X");
    // The slot written to comes from a lookup by name after each creation, so the one variable can
    // be reused for all four.
    Find_Variable(run, "X", slot);
    Write_Real(run, slot, 3.25);
    Create_Integer_Variable(run, "N%");
    Find_Variable(run, "N%", slot);
    Write_Integer(run, slot, 12);
    Create_String_Variable(run, "NAME$");
    Find_Variable(run, "NAME$", slot);
    Write_String(run, slot, "world");
    Create_Real_Array(run, "T", 10);
    Find_Variable(run, "T", slot);
    Write_Real_Element(run, slot, 3, 0.5);
}

} // namespace

int main(int argc, char** argv) {
    const long iterations = argc > 1 ? std::atol(argv[1]) : 200000;
    Run_State run;
    Set_Up(run);
    // Built once and shared by all the cases, so its construction is never timed.
    Reference_Evaluator plain;

    struct Case {
        const char* label;
        const char* text;
        int entry; // 0 numeric, 1 string, 2 logical
    };
    // With the values from Set_Up, ordinary arithmetic gives 6.5 + 3 - 1.125 = 8.375 for the
    // first; the second is the 13 characters of "Hello, world!", the third is true.
    const Case cases[] = {
        {"numeric with variables", "X*2+N%/4-T(3)*(X-1)", 0},
        {"string concatenation", "\"Hello, \"+NAME$+\"!\"", 1},
        {"comparison", "(X>1) AND (N%<=12)", 2},
        {"single literal", "42", 0},
    };
    // Every result is added here and the sum printed at the end, so the compiler cannot drop the
    // evaluations as unused.
    double sink = 0.0;
    std::printf("%-26s %14s %14s\n", "expression", "fast ns/eval", "plain ns/eval");
    for (const Case& c : cases) {
        // The choice by entry is made inside the timed call, for both engines alike, so it weighs
        // equally on the two columns.
        const double fast = Nanoseconds_Per_Call(iterations, [&] {
            if (c.entry == 0) sink += Evaluate_Numeric(run, c.text);
            else if (c.entry == 1) sink += static_cast<double>(Evaluate_String(run, c.text).size());
            else sink += Evaluate_Logical(run, c.text) ? 1.0 : 0.0;
        });
        const double reference = Nanoseconds_Per_Call(iterations, [&] {
            if (c.entry == 0) sink += Reference_Evaluate_Numeric(run, plain, c.text);
            else if (c.entry == 1) sink += static_cast<double>(Reference_Evaluate_String(run, plain, c.text).size());
            else sink += Reference_Evaluate_Logical(run, plain, c.text) ? 1.0 : 0.0;
        });
        std::printf("%-26s %14.0f %14.0f\n", c.label, fast, reference);
    }
    // Warm-up calls count too: at 200000 iterations, with both engines agreeing, this is 64.375 *
    // 440000, about 2.8325e+07.
    std::printf("(checksum %g)\n", sink);
    return 0;
}
