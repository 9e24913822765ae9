/*
 * Answers whether an upper-cased name is a built-in function, and of which of two kinds. Each list
 * of names is turned into a hash set the first time its question is asked, and later calls only
 * look names up in that set. No name stands in both lists; a $ counts as part of the name, so LEFT
 * is an F name and LEFT$ a W name. The two questions share no state and can be asked in either
 * order.
 */
#include "core/values/function_names.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "core/values/variable_name_hash.h"

namespace kestrilon {
namespace {

// Names that the tokenizer turns into F entries (numeric results) ...
constexpr std::string_view F_Names[] = {
    "ABS", "ACOS", "ADR", "ASIN", "ATN", "BIN_AND", "BIN_OR", "BIN_XOR", "CARET_POSITION",
    "COLOR_PIXEL_BLUE", "COLOR_PIXEL_GREEN", "COLOR_PIXEL_RED", "COUNT", "COS", "CURVE_ANGLE",
    "CURVE_VALUE", "DISK_EXISTS", "DISK_KILO_FREE", "DISK_KILO_SIZE", "DLL_CALL0", "DLL_CALL1",
    "DLL_CALL2", "DLL_CALL3", "DLL_CALL4", "DLL_CALL5", "DLL_CALL6", "EVEN", "EXP", "FILE_EOF",
    "FILEBIN_POS", "FILEBIN_READ", "FILEBIN_SIZE", "FRAC", "HCOS", "HIDE", "HANDLE", "HANDLE_CANVAS",
    "HEIGHT", "HSIN", "HTAN", "ITEM_INDEX", "INACTIVE", "INSTR", "INSTR_POS", "INT", "LEFT", "LOG",
    "LOG10", "LOG2", "MESSAGE_CONFIRMATION_OK", "MESSAGE_CONFIRMATION_YES_NO", "MESSAGE_ERROR_OK",
    "MESSAGE_ERROR_YES_NO", "MESSAGE_INFORMATION_OK", "MESSAGE_INFORMATION_YES_NO", "MESSAGE_INPUT",
    "MESSAGE_WARNING_OK", "MESSAGE_WARNING_YES_NO", "MOD", "MOUSE_LEFT_DOWN", "MOUSE_LEFT_UP",
    "MOUSE_RIGHT_DOWN", "MOUSE_RIGHT_UP", "MOUSE_X_LEFT_DOWN", "MOUSE_X_LEFT_UP", "MOUSE_X_POSITION",
    "MOUSE_X_RIGHT_DOWN", "MOUSE_X_RIGHT_UP", "MOUSE_Y_LEFT_DOWN", "MOUSE_Y_LEFT_UP", "MOUSE_Y_POSITION",
    "MOUSE_Y_RIGHT_DOWN", "MOUSE_Y_RIGHT_UP", "ODD", "PARALLEL_INP", "PEEK", "POWER", "RND", "SGN", "SHOW",
    "SIN", "SQR", "TAN", "WRAP_VALUE", "ACTIVE", "CHECKED", "CLICKED", "DOUBLE_CLICKED",
    "GRID_X_TO_COLUMN", "GRID_Y_TO_ROW", "MAX", "MIN", "OBJECT_EXISTS", "OBJECT_INTERNAL", "OBJECT_PARENT",
    "OBJECT_TYPE", "POSITION", "TEXT_HEIGHT", "TEXT_WIDTH", "TOP", "WIDTH", "SPRITE_EXISTS",
    "SPRITE_HEIGHT", "SPRITE_WIDTH", "SPRITE_X_POSITION", "SPRITE_Y_POSITION", "O3D_ANIMATION_COUNT",
    "O3D_ANIMATION_FRAME_COUNT", "O3D_ANIMATION_FRAME_END", "O3D_ANIMATION_FRAME_START", "O3D_COLLISION",
    "O3D_FRAME_COUNT", "O3D_OBJECT_EXISTS", "O3D_OBJECT_TYPE", "O3D_X_POSITION", "O3D_X_ROTATE",
    "O3D_X_SCALE", "O3D_Y_POSITION", "O3D_Y_ROTATE", "O3D_Y_SCALE", "O3D_Z_POSITION", "O3D_Z_ROTATE",
    "O3D_Z_SCALE",
};

// ... and into W entries (the functions written with a W pattern).
constexpr std::string_view W_Names[] = {
    "ASC", "DIR_EXISTS", "FILE_EXISTS", "HANDLE_FORM", "HEX", "LABEL", "LEN", "NUMERIC", "VAL", "VARIABLE",
    "CAPTION$", "CHR$", "EXCEL_READ$", "FILEBIN_HEXA_READ$", "FILE_EXTRACT_EXTENSION$",
    "FILE_EXTRACT_DISK$", "FILE_EXTRACT_NAME$", "FILE_EXTRACT_PATH$", "FILE_READ$", "FILE_READLN$",
    "FTESTI$", "FTESTII$", "FTESTIII$", "FTESTR$", "FTESTRR$", "FTESTRRR$", "HEX$", "INSERT$",
    "ITEM_READ$", "ITEM_INDEX$", "LOWER$", "LEFT$", "LTRIM$", "MESSAGE_INPUT$", "MID$", "PARAM_VALUE$",
    "REVERSE$", "RIGHT$", "RIGHT_POS$", "RTRIM$", "SELECT_READ$", "STRING$", "STR$", "TEXT$", "TRIM$",
    "UPPER$", "FILE_NAME$", "GRID_READ$",
};

// N is deduced from the array, so a name added to a list is taken up with no count to adjust. The
// set holds views, not copies of the characters; this works because the names are string literals,
// which last as long as the program.
template <std::size_t N>
std::unordered_set<std::string_view, Name_Hash> Make_Set(const std::string_view (&names)[N]) {
    // A name written twice in a list would simply be kept once.
    return std::unordered_set<std::string_view, Name_Hash>(std::begin(names), std::end(names));
}

} // namespace

// The match is exact: ABS is found, abs is not, so the caller must upper-case the name first. An
// empty name gives false.
bool Is_F_Function_Name(std::string_view upper_name) {
    // Built at the first call and kept; the language runs this initialisation once even when
    // several threads arrive together.
    static const auto names = Make_Set(F_Names);
    return names.count(upper_name) != 0;
}

// The same lookup on the W list. A true answer does not tell the type of the result: LEN and VAL
// give numbers, CHR$ and MID$ give texts, and the rule tables tell them apart.
bool Is_W_Function_Name(std::string_view upper_name) {
    static const auto names = Make_Set(W_Names);
    return names.count(upper_name) != 0;
}

} // namespace kestrilon
