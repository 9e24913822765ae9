/*
 * Answers whether a sprite exists and where and how large it is. The four measuring functions are
 * thin wrappers that pick an instance of Sprite_Measure, which checks the number, finds the entry
 * and reads one value from its control. The existence test goes its own way and turns a bad number
 * into 0 instead of a failure.
 */
#include "windows/functions/functions_sprites.h"

#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "core/values/evaluator_messages.h"

namespace kestrilon {
namespace {

// Result.Failure keeps a pointer to this pair, so it must have static storage. The literal is
// closed after \xE9 because a hex escape takes in whatever hex digits follow it.
inline constexpr Message_Pair Sprite_Out_Of_Range_Message{"SPRITE number out of range",
                                                         "Num\xE9""ro de SPRITE hors limites"};
inline constexpr Message_Pair Sprite_Not_Created_Message{"SPRITE does not exist (not created)",
                                                        "Le SPRITE n'existe pas (pas cr\xE9\xE9"")"};

enum class Measure { Left, Top, Width, Height };

// The sprite check, then the measure of the sprite's control: a sprite with
// no picture yet is 0 x 0.
template <Measure Which>
bool Sprite_Measure(Run_State& run, const Function_Value* a, Function_Result& result) {
    const std::int32_t n = a[0].Integer;
    // The range comes first, so the lookup sees only numbers in bounds. With Max_Sprites at 100,
    // -1 and 101 fail here, while 0 passes and is left to the lookup.
    if (n < 0 || n > run.Windows->Sprites.Max_Sprites) {
        result.Failure = &Sprite_Out_Of_Range_Message;
        return false;
    }
    const Sprite_Entry* entry = Sprite_Entry_Of(run.Windows->Sprites, n);
    if (!entry) {
        result.Failure = &Sprite_Not_Created_Message;
        return false;
    }
    const Sprite_Picture& sprite = *entry->Control;
    switch (Which) {
    case Measure::Left: result.Number = sprite.Left; break;
    case Measure::Top: result.Number = sprite.Top; break;
    case Measure::Width: result.Number = sprite.Size.width(); break;
    case Measure::Height: result.Number = sprite.Size.height(); break;
    }
    return true;
}

} // namespace

bool Function_Sprite_Exists(Run_State& run, const Function_Value* a, Function_Result& result) {
    const std::int32_t n = a[0].Integer;
    // The tests run from left to right, so Is_Sprite_Free is asked only about a number in range.
    // Here 0 is refused at once, unlike in Sprite_Measure.
    result.Number = n >= 1 && n <= run.Windows->Sprites.Max_Sprites && !Is_Sprite_Free(run.Windows->Sprites, n) ? 1 : 0;
    return true;
}
bool Function_Sprite_X_Position(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Sprite_Measure<Measure::Left>(run, a, result);
}
bool Function_Sprite_Y_Position(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Sprite_Measure<Measure::Top>(run, a, result);
}
bool Function_Sprite_Width(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Sprite_Measure<Measure::Width>(run, a, result);
}
bool Function_Sprite_Height(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Sprite_Measure<Measure::Height>(run, a, result);
}

} // namespace kestrilon
