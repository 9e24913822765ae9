/*
 * Translates between Qt key values and Windows virtual-key codes in both directions. Letters and
 * digits have equal values in both, function keys and keypad digits are shifted ranges, and the
 * rest goes through Key_Pairs. Several Qt keys can share one code, so going there and back may
 * give a different key.
 */
#include "windows/events/qt_keys.h"

#include <array>
#include <utility>

namespace kestrilon {
namespace {

// Keys whose virtual-key code differs from the Qt key value.
constexpr std::array<std::pair<int, int>, 46> Key_Pairs{{
    {Qt::Key_Backspace, 8},   {Qt::Key_Tab, 9},       {Qt::Key_Backtab, 9},     {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13},     {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},      {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},        {Qt::Key_Pause, 19},    {Qt::Key_CapsLock, 20},   {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},      {Qt::Key_PageUp, 33},   {Qt::Key_PageDown, 34},   {Qt::Key_End, 35},
    {Qt::Key_Home, 36},       {Qt::Key_Left, 37},     {Qt::Key_Up, 38},         {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},       {Qt::Key_Print, 44},    {Qt::Key_Insert, 45},     {Qt::Key_Delete, 46},
    {Qt::Key_Meta, 91},       {Qt::Key_Menu, 93},     {Qt::Key_NumLock, 144},   {Qt::Key_ScrollLock, 145},
    {Qt::Key_Semicolon, 186}, {Qt::Key_Colon, 186},   {Qt::Key_Equal, 187},     {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188},     {Qt::Key_Less, 188},    {Qt::Key_Minus, 189},     {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190},    {Qt::Key_Greater, 190}, {Qt::Key_Slash, 191},     {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192}, {Qt::Key_BracketLeft, 219}, {Qt::Key_Backslash, 220},
    {Qt::Key_BracketRight, 221}, {Qt::Key_Apostrophe, 222}, {Qt::Key_QuoteDbl, 222},
}};

// Keypad keys other than the digits.
int Keypad_Code(int key) {
    // 0 means that the key has no code of its own on the keypad, and the caller goes on with the
    // general rules. Keypad Enter takes that way and gets 13.
    switch (key) {
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 109;
    case Qt::Key_Period: case Qt::Key_Comma: return 110;
    case Qt::Key_Slash: return 111;
    default: return 0;
    }
}

} // namespace

int Virtual_Key_Of(int key, bool on_keypad) {
    // The keypad comes first because Qt uses the same key value for both places: 5 is 101 on the
    // keypad and 53 in the main row.
    if (on_keypad) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9) return 96 + (key - Qt::Key_0);
        if (const int code = Keypad_Code(key)) return code;
    }
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) return key;
    // F1 is 112, so F5 gives 112 + 4 = 116.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
    for (const auto& [qt_key, code] : Key_Pairs)
        if (qt_key == key) return code;
    return 0;
}

Qt::Key Qt_Key_Of(int virtual_key, bool& keypad) {
    // Cleared first, so the caller gets a definite answer on every path.
    keypad = false;
    if ((virtual_key >= '0' && virtual_key <= '9') || (virtual_key >= 'A' && virtual_key <= 'Z'))
        return static_cast<Qt::Key>(virtual_key);
    if (virtual_key >= 96 && virtual_key <= 105) {
        keypad = true;
        return static_cast<Qt::Key>(Qt::Key_0 + (virtual_key - 96));
    }
    // 108 has no key here. Its slot in the array holds Key_unknown to keep the index in step: 109
    // - 106 = 3 is the minus key.
    if (virtual_key >= 106 && virtual_key <= 111 && virtual_key != 108) {
        keypad = true;
        constexpr Qt::Key keys[] = {Qt::Key_Asterisk, Qt::Key_Plus, Qt::Key_unknown, Qt::Key_Minus, Qt::Key_Period,
                                    Qt::Key_Slash};
        return keys[virtual_key - 106];
    }
    if (virtual_key >= 112 && virtual_key <= 135) return static_cast<Qt::Key>(Qt::Key_F1 + (virtual_key - 112));
    // The first pair with the code wins, so the order of Key_Pairs matters: 9 gives Tab, not
    // Backtab, and 187 gives the equals key, not plus.
    for (const auto& [qt_key, code] : Key_Pairs)
        if (code == virtual_key) return static_cast<Qt::Key>(qt_key);
    return Qt::Key_unknown;
}

} // namespace kestrilon
