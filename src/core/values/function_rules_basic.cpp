/*
 * Five small built-ins share one shape: they read the arguments array, which the caller must have
 * filled, store the answer in result and return true. CHR$ is the one that can refuse its
 * argument, by pointing result.Failure at a message and returning false.
 */
#include "core/values/function_rules_basic.h"

#include <cmath>

#include "core/values/function_rules_messages.h"

namespace kestrilon {

bool Function_Abs(Run_State&, const Function_Value* arguments, Function_Result& result) {
    result.Number = std::fabs(static_cast<long double>(arguments[0].Number));
    return true;
}

bool Function_Max(Run_State&, const Function_Value* arguments, Function_Result& result) {
    result.Number = arguments[0].Number > arguments[1].Number ? arguments[0].Number : arguments[1].Number;
    return true;
}

bool Function_Min(Run_State&, const Function_Value* arguments, Function_Result& result) {
    result.Number = arguments[0].Number < arguments[1].Number ? arguments[0].Number : arguments[1].Number;
    return true;
}

bool Function_Len(Run_State&, const Function_Value* arguments, Function_Result& result) {
    result.Number = static_cast<long double>(arguments[0].Text.size());
    return true;
}

bool Function_Chr(Run_State&, const Function_Value* arguments, Function_Result& result) {
    const std::int32_t code = arguments[0].Integer;
    if (code < 0) {
        result.Failure = &Negative_Value_Message;
        return false;
    }
    if (code > 255) {
        result.Failure = &Value_Above_255_Message;
        return false;
    }
    // Going through unsigned char keeps codes 128 to 255 as single bytes. Code 0 gives a text of
    // length 1 holding a zero byte, not an empty text.
    result.Text.assign(1, static_cast<char>(static_cast<unsigned char>(code)));
    return true;
}

} // namespace kestrilon
