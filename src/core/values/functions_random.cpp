/*
 * Draws pseudo-random numbers from the run's own generator, from zero up to but not including a
 * limit. Function_Rnd checks the limit, seeds the generator if that has not been done, then draws
 * until a value fits. Seed_Random_Source also marks the source as seeded, so a seed set earlier
 * keeps the clock out.
 */
#include "core/values/functions_random.h"

#include <chrono>
#include <cmath>

#include "core/run/run_state.h"
#include "core/values/functions_math.h"
#include "core/values/function_rules_messages.h"
#include "core/values/number_text.h"

namespace kestrilon {

void Seed_Random_Source(Random_Source& source, std::uint32_t seed) {
    source.Engine.seed(seed);
    source.Seeded = true;
}

bool Function_Rnd(Run_State& run, const Function_Value* arguments, Function_Result& result) {
    const double limit = arguments[0].Number;
    // Written as a negated comparison so that a NaN limit fails too.
    if (!(limit > 0)) {
        result.Failure = &Negative_Or_Zero_Value_Message;
        return false;
    }
    Random_Source& source = run.Random;
    if (!source.Seeded) {
        const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
        Seed_Random_Source(source, static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
    }
    std::normal_distribution<double> normal(limit / 2, limit);
    // The result is written with 15 significant digits: a draw just below
    // the limit would be written as the limit itself, so it is drawn again.
    char text[Number_Text_Capacity];
    // With a mean of half the limit and a deviation of the whole limit, about 62 draws in 100 fall
    // inside, so the loop is short.
    for (;;) {
        const double draw = std::fabs(normal(source.Engine));
        if (!(draw < limit)) continue;
        const int length = Format_General(draw, '.', text);
        long double written = 0;
        if (Text_To_Number(std::string_view(text, static_cast<std::size_t>(length)), '.', written) &&
            written < limit) {
            result.Number = written;
            return true;
        }
    }
}

} // namespace kestrilon
