/*
 * Ties the built-in function names to the code that runs them and carries out the calls. Each
 * table groups functions that share a signature and a result type, and Rules lists the tables in
 * the order they are applied. Find_Function gets a name's entry from a rule, and the entry then
 * goes to Call_Function or Call_Function_On_Numbers. These convert the arguments by the entry's
 * mode letters, and Run_Body runs the body and turns a false return into the run's error state.
 * Conversion failures and functions without a body leave as faults instead.
 */
#include "core/values/function_rules.h"

#include <new>

#include "core/run/run_state.h"
#include "core/run/statement_fault.h"
#include "core/run/window_system.h"
#include "core/values/function_rules_basic.h"
#include "core/values/functions_conversion.h"
#include "core/values/functions_debug.h"
#include "core/values/functions_dialogs.h"
#include "core/values/functions_files.h"
#include "core/values/functions_math.h"
#include "core/values/functions_native.h"
#include "core/values/functions_open_files.h"
#include "core/values/functions_system.h"
#include "core/values/functions_text.h"
#include "core/values/number_text.h"

namespace kestrilon {

namespace {

// A function of the window system: its body is found there when called.
constexpr Function_Body In_Windows = Function_In_Window_System;

// A name the rule serves but whose function is not built yet.
constexpr Function_Entry Pending(std::string_view name) { return {name, nullptr, nullptr}; }

// The pattern says only that the argument is a number; the mode letter says how the function takes
// it. EVEN and ODD have mode T and so read the number's text, while PEEK and ITEM_INDEX take it as
// a whole number. Such entries cannot go through Call_Function_On_Numbers, which has no texts to
// give.
constexpr Function_Entry One_Number[] = {
    {"ABS", "N", Function_Abs}, {"ACOS", "N", Function_Acos}, {"ACTIVE", "R", In_Windows}, {"ADR", "N", Function_Adr}, {"ASIN", "N", Function_Asin},
    {"ATN", "N", Function_Atn}, {"CARET_POSITION", "R", In_Windows}, {"CHECKED", "R", In_Windows}, {"CLICKED", "R", In_Windows},
    {"DOUBLE_CLICKED", "R", In_Windows}, {"COS", "N", Function_Cos}, {"COUNT", "R", In_Windows}, {"EVEN", "T", Function_Even}, {"EXP", "N", Function_Exp},
    {"FILE_EOF", "R", Function_File_Eof}, {"FILEBIN_POS", "R", Function_Filebin_Pos}, {"FILEBIN_READ", "R", Function_Filebin_Read}, {"FILEBIN_SIZE", "R", Function_Filebin_Size},
    {"FRAC", "N", Function_Frac}, {"HANDLE", "R", In_Windows}, {"HANDLE_CANVAS", "R", In_Windows}, {"HCOS", "N", Function_Hcos}, {"HEIGHT", "R", In_Windows},
    {"HIDE", "R", In_Windows}, {"INACTIVE", "R", In_Windows}, {"HSIN", "N", Function_Hsin}, {"HTAN", "N", Function_Htan}, {"INT", "N", Function_Int},
    {"ITEM_INDEX", "W", In_Windows}, {"LEFT", "R", In_Windows}, {"LOG", "N", Function_Log}, {"LOG10", "N", Function_Log10}, {"LOG2", "N", Function_Log2},
    {"MOUSE_LEFT_DOWN", "R", In_Windows}, {"MOUSE_LEFT_UP", "R", In_Windows}, {"MOUSE_RIGHT_DOWN", "R", In_Windows},
    {"MOUSE_RIGHT_UP", "R", In_Windows}, {"MOUSE_X_LEFT_DOWN", "R", In_Windows}, {"MOUSE_X_LEFT_UP", "R", In_Windows},
    {"MOUSE_X_POSITION", "R", In_Windows}, {"MOUSE_X_RIGHT_DOWN", "R", In_Windows}, {"MOUSE_X_RIGHT_UP", "R", In_Windows},
    {"MOUSE_Y_LEFT_DOWN", "R", In_Windows}, {"MOUSE_Y_LEFT_UP", "R", In_Windows}, {"MOUSE_Y_POSITION", "R", In_Windows},
    {"MOUSE_Y_RIGHT_DOWN", "R", In_Windows}, {"MOUSE_Y_RIGHT_UP", "R", In_Windows}, {"O3D_ANIMATION_COUNT", "R", In_Windows},
    {"O3D_FRAME_COUNT", "R", In_Windows}, {"O3D_OBJECT_EXISTS", "R", In_Windows}, {"O3D_OBJECT_TYPE", "R", In_Windows},
    {"O3D_X_POSITION", "R", In_Windows}, {"O3D_Y_POSITION", "R", In_Windows}, {"O3D_Z_POSITION", "R", In_Windows},
    {"O3D_X_ROTATE", "R", In_Windows}, {"O3D_Y_ROTATE", "R", In_Windows}, {"O3D_Z_ROTATE", "R", In_Windows}, {"O3D_X_SCALE", "R", In_Windows},
    {"O3D_Y_SCALE", "R", In_Windows}, {"O3D_Z_SCALE", "R", In_Windows}, {"OBJECT_EXISTS", "R", In_Windows}, {"OBJECT_INTERNAL", "R", In_Windows},
    {"OBJECT_PARENT", "R", In_Windows}, {"OBJECT_TYPE", "R", In_Windows}, {"ODD", "T", Function_Odd}, {"PARALLEL_INP", "R", Function_Parallel_Inp},
    {"PEEK", "W", Function_Peek}, {"POSITION", "R", In_Windows}, {"RND", "N", Function_Rnd}, {"SGN", "N", Function_Sgn}, {"SHOW", "R", In_Windows}, {"SIN", "N", Function_Sin},
    {"SPRITE_EXISTS", "R", In_Windows}, {"SPRITE_HEIGHT", "R", In_Windows},
    {"SPRITE_X_POSITION", "R", In_Windows}, {"SPRITE_Y_POSITION", "R", In_Windows},
    {"SPRITE_WIDTH", "R", In_Windows}, {"SQR", "N", Function_Sqr}, {"TAN", "N", Function_Tan}, {"TOP", "R", In_Windows},
    {"WIDTH", "R", In_Windows}, {"WRAP_VALUE", "N", Function_Wrap_Value}};

// Two letters per entry, one for each argument of F(N,N). A mode string must be as long as the
// pattern's argument list, because Call_Function converts as many arguments as there are letters.
constexpr Function_Entry Two_Numbers[] = {
    {"BIN_AND", "RR", Function_Bin_And}, {"BIN_OR", "RR", Function_Bin_Or}, {"BIN_XOR", "RR", Function_Bin_Xor}, {"GRID_X_TO_COLUMN", "RR", In_Windows},
    {"GRID_Y_TO_ROW", "RR", In_Windows}, {"MAX", "NN", Function_Max}, {"MIN", "NN", Function_Min}, {"MOD", "NN", Function_Mod},
    {"O3D_ANIMATION_FRAME_COUNT", "RR", In_Windows},
    {"O3D_ANIMATION_FRAME_END", "RR", In_Windows},
    {"O3D_ANIMATION_FRAME_START", "RR", In_Windows}, {"O3D_COLLISION", "RR", In_Windows}, {"POWER", "NN", Function_Power}};

constexpr Function_Entry Three_Numbers[] = {{"COLOR_PIXEL_BLUE", "RRR", In_Windows},
                                            {"COLOR_PIXEL_GREEN", "RRR", In_Windows},
                                            {"COLOR_PIXEL_RED", "RRR", In_Windows}, {"CURVE_ANGLE", "NNN", Function_Curve_Value},
                                            {"CURVE_VALUE", "NNN", Function_Curve_Value}};

// DLL_CALL0 stands here, away from its numbered relatives, because with no number after its text
// it has the signature F(T).
constexpr Function_Entry One_Text[] = {
    {"DISK_EXISTS", "T", Function_Disk_Exists}, {"DISK_KILO_FREE", "T", Function_Disk_Kilo_Free}, {"DISK_KILO_SIZE", "T", Function_Disk_Kilo_Size}, {"DLL_CALL0", "T", Function_Dll_Call_0},
    {"MESSAGE_CONFIRMATION_OK", "T", Function_Message_Confirmation_Ok}, {"MESSAGE_CONFIRMATION_YES_NO", "T", Function_Message_Confirmation_Yes_No}, {"MESSAGE_ERROR_OK", "T", Function_Message_Error_Ok},
    {"MESSAGE_ERROR_YES_NO", "T", Function_Message_Error_Yes_No}, {"MESSAGE_INFORMATION_OK", "T", Function_Message_Information_Ok}, {"MESSAGE_INFORMATION_YES_NO", "T", Function_Message_Information_Yes_No},
    {"MESSAGE_WARNING_OK", "T", Function_Message_Warning_Ok}, {"MESSAGE_WARNING_YES_NO", "T", Function_Message_Warning_Yes_No}};

constexpr Function_Entry Two_Texts[] = {{"INSTR", "TT", Function_Instr}};
// Text and number: the object text measures first; DLL_CALL1 has its own
// rule later, beside the other native-library calls.
constexpr Function_Entry Text_Measures[] = {{"TEXT_HEIGHT", "TW", In_Windows},
                                           {"TEXT_WIDTH", "TW", In_Windows}};
constexpr Function_Entry Three_Texts[] = {{"MESSAGE_INPUT", "TTT", Function_Message_Input}};
constexpr Function_Entry Two_Texts_Number[] = {{"INSTR_POS", "TTW", Function_Instr_Pos}};
// Each DLL_CALL from 1 to 6 adds one whole number after the text, so each has a signature, and
// with it a table, of its own. DLL_CALL6 has the longest mode string of all, seven letters, which
// must stay within Most_Arguments in Call_Function.
constexpr Function_Entry Dll_Call_1[] = {{"DLL_CALL1", "TW", Function_Dll_Call_1}};
constexpr Function_Entry Dll_Call_2[] = {{"DLL_CALL2", "TWW", Function_Dll_Call_2}};
constexpr Function_Entry Dll_Call_3[] = {{"DLL_CALL3", "TWWW", Function_Dll_Call_3}};
constexpr Function_Entry Dll_Call_4[] = {{"DLL_CALL4", "TWWWW", Function_Dll_Call_4}};
constexpr Function_Entry Dll_Call_5[] = {{"DLL_CALL5", "TWWWWW", Function_Dll_Call_5}};
constexpr Function_Entry Dll_Call_6[] = {{"DLL_CALL6", "TWWWWWW", Function_Dll_Call_6}};

// Shares the pattern W(T) with Text_To_Text_Functions but stands apart from it, because the result
// type belongs to the rule and not to the entry.
constexpr Function_Entry Text_To_Number_Functions[] = {
    {"ASC", "T", Function_Asc}, {"DIR_EXISTS", "T", Function_Dir_Exists}, {"FILE_EXISTS", "T", Function_File_Exists}, {"HANDLE_FORM", "T", In_Windows}, {"HEX", "T", Function_Hex},
    {"LABEL", "T", Function_Label}, {"LEN", "T", Function_Len}, {"NUMERIC", "T", Function_Numeric}, {"VAL", "T", Function_Val}, {"VARIABLE", "T", Function_Variable}};

// Functions of one pattern may take the number differently: CHR$ wants a whole number, STR$ the
// number as a double, and PARAM_VALUE$ a rounded one.
constexpr Function_Entry Number_To_Text_Functions[] = {
    {"CAPTION$", "W", In_Windows}, {"CHR$", "W", Function_Chr}, {"FILE_NAME$", "W", In_Windows}, {"FILE_READ$", "W", Function_File_Read},
    {"FILE_READLN$", "W", Function_File_Readln}, {"FTESTI$", "W", Function_Ftesti}, {"FTESTR$", "N", Function_Ftestr}, {"HEX$", "W", Function_Hex_Text}, {"ITEM_INDEX$", "W", In_Windows},
    {"PARAM_VALUE$", "R", Function_Param_Value}, {"SELECT_READ$", "W", In_Windows}, {"STR$", "N", Function_Str}, {"TEXT$", "W", In_Windows}};

constexpr Function_Entry Text_To_Text_Functions[] = {
    {"EXCEL_READ$", "T", Function_Excel_Read}, {"FILE_EXTRACT_EXTENSION$", "T", Function_File_Extract_Extension}, {"FILE_EXTRACT_DISK$", "T", Function_File_Extract_Disk},
    {"FILE_EXTRACT_NAME$", "T", Function_File_Extract_Name}, {"FILE_EXTRACT_PATH$", "T", Function_File_Extract_Path}, {"LOWER$", "T", Function_Lower}, {"LTRIM$", "T", Function_Ltrim},
    {"RTRIM$", "T", Function_Rtrim}, {"REVERSE$", "T", Function_Reverse}, {"TRIM$", "T", Function_Trim}, {"UPPER$", "T", Function_Upper}};

constexpr Function_Entry Text_Number_To_Text[] = {{"LEFT$", "TW", Function_Left}, {"RIGHT$", "TW", Function_Right}, {"RIGHT_POS$", "TW", Function_Right_Pos}};
constexpr Function_Entry Insert_Function[] = {{"INSERT$", "TTW", Function_Insert}};
constexpr Function_Entry Message_Input_Text[] = {{"MESSAGE_INPUT$", "TTT", Function_Message_Input_Text}};
// The number comes first here, so STRING$ has the pattern W(N,T) and cannot join the W(T,N) table
// of LEFT$ and RIGHT$.
constexpr Function_Entry String_Function[] = {{"STRING$", "WT", Function_String}};
constexpr Function_Entry Two_Numbers_To_Text[] = {{"FILEBIN_HEXA_READ$", "WW", Function_Filebin_Hexa_Read}, {"FTESTII$", "WW", Function_Ftestii},
                                                  {"FTESTRR$", "NN", Function_Ftestrr}, {"ITEM_READ$", "WW", In_Windows}};
constexpr Function_Entry Three_Numbers_To_Text[] = {{"FTESTIII$", "WWW", Function_Ftestiii}, {"FTESTRRR$", "NNN", Function_Ftestrrr},
                                                    {"GRID_READ$", "WWW", In_Windows}};
constexpr Function_Entry Mid_Function[] = {{"MID$", "TWW", Function_Mid}};

// Counts the arguments by the commas between them: "W(T,N,N)" has two commas and gives 3, "F(N)"
// has none and gives 1. A pattern with empty brackets would also give 1, so this holds only for
// signatures with at least one argument.
constexpr int Arguments_In(std::string_view pattern) {
    int commas = 0;
    for (char c : pattern) commas += c == ',';
    return commas + 1;
}

// Derives the argument count from the pattern so that the two cannot disagree. The rule keeps
// views of the pattern and the table, so both must outlive it, as the literals and namespace-level
// tables here do.
constexpr Function_Rule Rule(std::string_view pattern, char result, std::span<const Function_Entry> functions) {
    return {pattern, result, functions, Arguments_In(pattern)};
}

// The order matters, since this is the order in which the reduction applies the rules. A pattern
// may occur more than once, as F(T,N) and W(T) do, so a name missing from one rule's table may
// still be served by a later rule with the same pattern.
const Function_Rule Rules[] = {
    Rule("F(N)", 'N', One_Number),
    Rule("F(N,N)", 'N', Two_Numbers),
    Rule("F(N,N,N)", 'N', Three_Numbers),
    Rule("F(T)", 'N', One_Text),
    Rule("F(T,T)", 'N', Two_Texts),
    Rule("F(T,N)", 'N', Text_Measures),
    Rule("F(T,T,T)", 'N', Three_Texts),
    Rule("F(T,T,N)", 'N', Two_Texts_Number),
    Rule("F(T,N)", 'N', Dll_Call_1),
    Rule("F(T,N,N)", 'N', Dll_Call_2),
    Rule("F(T,N,N,N)", 'N', Dll_Call_3),
    Rule("F(T,N,N,N,N)", 'N', Dll_Call_4),
    Rule("F(T,N,N,N,N,N)", 'N', Dll_Call_5),
    Rule("F(T,N,N,N,N,N,N)", 'N', Dll_Call_6),
    Rule("W(T)", 'N', Text_To_Number_Functions),
    Rule("W(N)", 'T', Number_To_Text_Functions),
    Rule("W(T)", 'T', Text_To_Text_Functions),
    Rule("W(T,N)", 'T', Text_Number_To_Text),
    Rule("W(T,T,N)", 'T', Insert_Function),
    Rule("W(T,T,T)", 'T', Message_Input_Text),
    Rule("W(N,T)", 'T', String_Function),
    Rule("W(N,N)", 'T', Two_Numbers_To_Text),
    Rule("W(N,N,N)", 'T', Three_Numbers_To_Text),
    Rule("W(T,N,N)", 'T', Mid_Function),
};

// Only the written name is folded to upper case; the first argument must be in upper case already,
// or its small letters would match nothing.
bool Same_Name_Ignoring_Case(std::string_view upper, std::string_view written) {
    // Tells LEFT from LEFT$ at once and keeps the index below within both names.
    if (upper.size() != written.size()) return false;
    for (std::size_t i = 0; i < upper.size(); ++i) {
        char c = written[i];
        // Folds the plain letters a to z without regard to the locale; digits, underscores and $
        // are compared as they stand. So "left$" matches LEFT$.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != upper[i]) return false;
    }
    return true;
}

} // namespace

std::span<const Function_Rule> Function_Rules() { return Rules; }

// A linear search through one rule's table. The pointer returned refers to the static table, so it
// stays valid and must not be freed.
const Function_Entry* Find_Function(const Function_Rule& rule, std::string_view name) {
    for (const Function_Entry& entry : rule.Functions)
        if (Same_Name_Ignoring_Case(entry.Name, name)) return &entry;
    return nullptr;
}

namespace {

// A number argument as the function takes it: N as a double, R rounded to
// an integer as well.
void Take_Number(char mode, long double number, Function_Value& value) {
    // The number is narrowed from long double first, so the rounding below starts from the same
    // double that the function sees.
    value.Number = static_cast<double>(number);
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. In mode N the integer keeps
    // its initial 0, so a body must not read it there.
    if (mode == 'R') value.Integer = Round_Half_Even_To_Int32(value.Number);
}

// The last step of both kinds of call. The arguments must be converted already, because the body
// receives only the finished values.
bool Run_Body(Run_State& run, const Function_Entry& entry, const Function_Value* values, Function_Result& result) {
    // The caller may use one result for several calls; without this, an old failure could be
    // reported for a body that fails without setting one. Number and Text are left as they were.
    result.Failure = nullptr;
    Function_Body body = entry.Body;
    // In_Windows serves as a marker shared by many entries, so the body to run has to be looked up
    // by entry, once the windows have been ensured.
    if (body == In_Windows) {
        Ensure_Windows(run);
        body = Window_System_Function_Body(entry);
    }
    if (body(run, values, result)) return true;
    // A body may return false without giving a message. The error detail is then left alone, but
    // the expression is still marked as failed.
    if (result.Failure) Set_Error_Detail(run, *result.Failure);
    run.Expression_Error = true;
    return false;
}

// The values of a call's arguments. Only those the function takes are made
// (each as a fresh value): clearing the whole array at every call cost more
// than many of the functions themselves. Values() once they are made.
template <int Count>
class Argument_Values {
  public:
    // Constructs the value in the raw storage, so its fields start at zero and empty. No
    // destructor call is needed, as Function_Value holds only numbers and a view. The index must
    // be below Count; it is not checked here.
    Function_Value& Make(int i) {
        return *new (&Storage[static_cast<std::size_t>(i) * sizeof(Function_Value)]) Function_Value{};
    }
    // The storage is declared as bytes, so std::launder is needed to reach the objects later
    // constructed in it. Only the values passed through Make may be read; the rest is
    // uninitialised.
    Function_Value* Values() { return std::launder(reinterpret_cast<Function_Value*>(Storage)); }

  private:
    // The alignment lets a byte array hold Function_Value objects, and leaving it without an
    // initialiser is what saves the clearing at each call.
    alignas(Function_Value) unsigned char Storage[sizeof(Function_Value) * Count];
};

} // namespace

// Does not return, so callers can go on to use the body without a further test. The name is made a
// std::string so that it can be joined to the literal.
void Raise_Function_Not_Built(const Function_Entry& entry) {
    Raise_Fault("The function " + std::string(entry.Name) + " is not available yet");
}

// The arguments array must hold at least one element per mode letter of the entry. Texts are
// passed on as views, so the characters behind them must stay alive until the body has returned.
bool Call_Function(Run_State& run, const Function_Entry& entry, const Function_Argument* arguments,
                   Function_Result& result) {
    // Comes first, so that a function without a body makes no windows and converts no arguments
    // before its fault is raised.
    if (entry.Body == nullptr) Raise_Function_Not_Built(entry);
    // Not only for In_Windows entries: PARALLEL_INP and EXCEL_READ$ have bodies of their own but
    // are not listed as working without windows, so they rely on this call.
    if (entry.Needs_Windows) Ensure_Windows(run);
    constexpr int Most_Arguments = 8;
    Argument_Values<Most_Arguments> made;
    // The zero that ends the mode string ends the loop: "TWW" converts three arguments and stops
    // at index 3.
    for (int i = 0; entry.Arguments[i] != 0 && i < Most_Arguments; ++i) {
        const Function_Argument& argument = arguments[i];
        Function_Value& value = made.Make(i);
        // Set in every mode, so a function that takes a number can still see how it was written.
        value.Text = argument.Text;
        switch (entry.Arguments[i]) {
        case 'N':
        case 'R':
            // A number the caller has already converted is used as it is; the text is parsed only
            // when there is none, and a text that cannot be converted leaves here as a fault,
            // before the body runs.
            Take_Number(entry.Arguments[i],
                        argument.Number ? *argument.Number : Number_Or_Fault(argument.Text, run.Decimal_Separator),
                        value);
            break;
        case 'W':
            // A whole number comes from the known integer or from the text. A converted number in
            // the argument is not looked at, so supplying only Number is not enough in this mode.
            value.Integer = argument.Integer_Known ? argument.Integer : Integer_Or_Fault(argument.Text);
            break;
        default:
            break;
        }
    }
    return Run_Body(run, entry, made.Values(), result);
}

// Skips the texts altogether, so the bodies see an empty Text. The count should equal the number
// of the entry's mode letters, and each of the pointers must point to a number, as they are
// followed without a test.
bool Call_Function_On_Numbers(Run_State& run, const Function_Entry& entry, const long double* const* numbers,
                              int count, Function_Result& result) {
    if (entry.Body == nullptr) Raise_Function_Not_Built(entry);
    if (entry.Needs_Windows) Ensure_Windows(run);
    // Enough for the longest all-number signatures, F(N,N,N) and W(N,N,N). A longer one would need
    // this raised, since the loop below drops arguments past the third.
    constexpr int Most_Arguments = 3;
    Argument_Values<Most_Arguments> made;
    for (int i = 0; i < count && i < Most_Arguments; ++i) Take_Number(entry.Arguments[i], *numbers[i], made.Make(i));
    return Run_Body(run, entry, made.Values(), result);
}

} // namespace kestrilon
