#include "core/run/key_codes.h"

#include <array>

namespace kestrilon {
namespace {

// Virtual-key codes other than digits, letters, the keypad and F1 to F24
// that a key of a PC keyboard gives.
constexpr std::array<int, 37> Other_Key_Codes{8,   9,   12,  13,  16,  17,  18,  19,  20,  27,  32, 33,  34,
                                              35,  36,  37,  38,  39,  40,  44,  45,  46,  91,  93, 144, 145,
                                              186, 187, 188, 189, 190, 191, 192, 219, 220, 221, 222};

} // namespace

bool Virtual_Key_Has_Key(int virtual_key) {
    if ((virtual_key >= '0' && virtual_key <= '9') || (virtual_key >= 'A' && virtual_key <= 'Z')) return true;
    if (virtual_key >= 96 && virtual_key <= 111) return virtual_key != 108; // keypad; 108 is no key
    if (virtual_key >= 112 && virtual_key <= 135) return true;              // F1 .. F24
    for (const int code : Other_Key_Codes)
        if (code == virtual_key) return true;
    return false;
}

int Modifier_Code(bool shift, bool alt, bool ctrl, bool left_button_held, bool key_down) {
    int code = 0;
    if (shift) code = 1;
    if (alt) code = 2;
    if (ctrl) code = 3;
    if (key_down && left_button_held) code = 4;
    if (shift && alt) code = 4;
    if (shift && ctrl) code = 5;
    if (alt && ctrl) code = 6;
    return code;
}

} // namespace kestrilon
