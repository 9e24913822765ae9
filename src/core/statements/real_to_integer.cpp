#include "core/statements/real_to_integer.h"

#include <cmath>
#include <string>

#include "core/run/statement_fault.h"
#include "core/values/number_text.h"

namespace kestrilon {
namespace {

std::int32_t Checked(double rounded, double original) {
    // The double is rounded directly: going through single precision first would
    // lose the low bits of integers above 2^24.
    // The message shows the number as the language writes it (1E20, not 1e+20).
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0))
        Raise_Integer_Fault(Format_General(original, '.'));
    return static_cast<std::int32_t>(rounded);
}

} // namespace

std::int32_t Real_To_Integer_Rounded(double value) { return Checked(std::nearbyint(value), value); }

std::int32_t Real_To_Integer_Truncated(double value) { return Checked(std::trunc(value), value); }

} // namespace kestrilon
