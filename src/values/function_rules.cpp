/*
 * Groups the built-in functions into tables by signature and result type, and joins the tables
 * into one ordered list of rules. A caller takes a rule from Function_Rules, looks up a written
 * name in it with Find_Function, then hands the entry and the arguments to Call_Function. That
 * step converts each argument by its mode letter, runs the body and passes a failure on to the
 * run. The tables are constant and live as long as the program, so pointers to entries stay good.
 * A name without a body is still found, and calling it is a fault.
 */
#include "values/function_rules.h"

#include "host/run_state.h"
#include "host/statement_fault.h"
#include "values/function_rules_basic.h"
#include "values/number_text.h"

namespace kestrilon {

namespace {

// A name the rule serves but whose function is not built yet.
constexpr Function_Entry Pending(std::string_view name) { return {name, nullptr, nullptr}; }

// The members of an entry are name, argument modes and body. ABS takes one N, so its body gets a
// double. Names must be written in upper case here, since the search folds only the name it is
// given.
constexpr Function_Entry One_Number[] = {
    {"ABS", "N", Function_Abs}, Pending("ACOS"), Pending("ACTIVE"), Pending("ADR"), Pending("ASIN"),
    Pending("ATN"), Pending("CARET_POSITION"), Pending("CHECKED"), Pending("CLICKED"),
    Pending("DOUBLE_CLICKED"), Pending("COS"), Pending("COUNT"), Pending("EVEN"), Pending("EXP"),
    Pending("FILE_EOF"), Pending("FILEBIN_POS"), Pending("FILEBIN_READ"), Pending("FILEBIN_SIZE"),
    Pending("FRAC"), Pending("HANDLE"), Pending("HANDLE_CANVAS"), Pending("HCOS"), Pending("HEIGHT"),
    Pending("HIDE"), Pending("INACTIVE"), Pending("HSIN"), Pending("HTAN"), Pending("INT"),
    Pending("ITEM_INDEX"), Pending("LEFT"), Pending("LOG"), Pending("LOG10"), Pending("LOG2"),
    Pending("MOUSE_LEFT_DOWN"), Pending("MOUSE_LEFT_UP"), Pending("MOUSE_RIGHT_DOWN"),
    Pending("MOUSE_RIGHT_UP"), Pending("MOUSE_X_LEFT_DOWN"), Pending("MOUSE_X_LEFT_UP"),
    Pending("MOUSE_X_POSITION"), Pending("MOUSE_X_RIGHT_DOWN"), Pending("MOUSE_X_RIGHT_UP"),
    Pending("MOUSE_Y_LEFT_DOWN"), Pending("MOUSE_Y_LEFT_UP"), Pending("MOUSE_Y_POSITION"),
    Pending("MOUSE_Y_RIGHT_DOWN"), Pending("MOUSE_Y_RIGHT_UP"), Pending("O3D_ANIMATION_COUNT"),
    Pending("O3D_FRAME_COUNT"), Pending("O3D_OBJECT_EXISTS"), Pending("O3D_OBJECT_TYPE"),
    Pending("O3D_X_POSITION"), Pending("O3D_Y_POSITION"), Pending("O3D_Z_POSITION"),
    Pending("O3D_X_ROTATE"), Pending("O3D_Y_ROTATE"), Pending("O3D_Z_ROTATE"), Pending("O3D_X_SCALE"),
    Pending("O3D_Y_SCALE"), Pending("O3D_Z_SCALE"), Pending("OBJECT_EXISTS"), Pending("OBJECT_INTERNAL"),
    Pending("OBJECT_PARENT"), Pending("OBJECT_TYPE"), Pending("ODD"), Pending("PARALLEL_INP"),
    Pending("PEEK"), Pending("POSITION"), Pending("RND"), Pending("SGN"), Pending("SHOW"), Pending("SIN"),
    Pending("SPRITE_EXISTS"), Pending("SPRITE_HEIGHT"), Pending("SPRITE_X_POSITION"),
    Pending("SPRITE_Y_POSITION"), Pending("SPRITE_WIDTH"), Pending("SQR"), Pending("TAN"), Pending("TOP"),
    Pending("WIDTH"), Pending("WRAP_VALUE")};

constexpr Function_Entry Two_Numbers[] = {
    Pending("BIN_AND"), Pending("BIN_OR"), Pending("BIN_XOR"), Pending("GRID_X_TO_COLUMN"),
    Pending("GRID_Y_TO_ROW"), {"MAX", "NN", Function_Max}, {"MIN", "NN", Function_Min}, Pending("MOD"),
    Pending("O3D_ANIMATION_FRAME_COUNT"), Pending("O3D_ANIMATION_FRAME_END"),
    Pending("O3D_ANIMATION_FRAME_START"), Pending("O3D_COLLISION"), Pending("POWER")};

constexpr Function_Entry Three_Numbers[] = {Pending("COLOR_PIXEL_BLUE"), Pending("COLOR_PIXEL_GREEN"),
                                            Pending("COLOR_PIXEL_RED"), Pending("CURVE_ANGLE"),
                                            Pending("CURVE_VALUE")};

constexpr Function_Entry One_Text[] = {
    Pending("DISK_EXISTS"), Pending("DISK_KILO_FREE"), Pending("DISK_KILO_SIZE"), Pending("DLL_CALL0"),
    Pending("MESSAGE_CONFIRMATION_OK"), Pending("MESSAGE_CONFIRMATION_YES_NO"), Pending("MESSAGE_ERROR_OK"),
    Pending("MESSAGE_ERROR_YES_NO"), Pending("MESSAGE_INFORMATION_OK"), Pending("MESSAGE_INFORMATION_YES_NO"),
    Pending("MESSAGE_WARNING_OK"), Pending("MESSAGE_WARNING_YES_NO")};

constexpr Function_Entry Two_Texts[] = {Pending("INSTR")};
// Text and number: the object text measures first; DLL_CALL1 has its own
// rule later, beside the other native-library calls.
constexpr Function_Entry Text_Measures[] = {Pending("TEXT_HEIGHT"), Pending("TEXT_WIDTH")};
constexpr Function_Entry Three_Texts[] = {Pending("MESSAGE_INPUT")};
constexpr Function_Entry Two_Texts_Number[] = {Pending("INSTR_POS")};
constexpr Function_Entry Dll_Call_1[] = {Pending("DLL_CALL1")};
constexpr Function_Entry Dll_Call_2[] = {Pending("DLL_CALL2")};
constexpr Function_Entry Dll_Call_3[] = {Pending("DLL_CALL3")};
constexpr Function_Entry Dll_Call_4[] = {Pending("DLL_CALL4")};
constexpr Function_Entry Dll_Call_5[] = {Pending("DLL_CALL5")};
constexpr Function_Entry Dll_Call_6[] = {Pending("DLL_CALL6")};

constexpr Function_Entry Text_To_Number_Functions[] = {
    Pending("ASC"), Pending("DIR_EXISTS"), Pending("FILE_EXISTS"), Pending("HANDLE_FORM"), Pending("HEX"),
    Pending("LABEL"), {"LEN", "T", Function_Len}, Pending("NUMERIC"), Pending("VAL"), Pending("VARIABLE")};

// CHR$ shows why an entry has modes of its own: the rule's pattern says only N, while W asks for a
// whole-number text.
constexpr Function_Entry Number_To_Text_Functions[] = {
    Pending("CAPTION$"), {"CHR$", "W", Function_Chr}, Pending("FILE_NAME$"), Pending("FILE_READ$"),
    Pending("FILE_READLN$"), Pending("FTESTI$"), Pending("FTESTR$"), Pending("HEX$"), Pending("ITEM_INDEX$"),
    Pending("PARAM_VALUE$"), Pending("SELECT_READ$"), Pending("STR$"), Pending("TEXT$")};

constexpr Function_Entry Text_To_Text_Functions[] = {
    Pending("EXCEL_READ$"), Pending("FILE_EXTRACT_EXTENSION$"), Pending("FILE_EXTRACT_DISK$"),
    Pending("FILE_EXTRACT_NAME$"), Pending("FILE_EXTRACT_PATH$"), Pending("LOWER$"), Pending("LTRIM$"),
    Pending("RTRIM$"), Pending("REVERSE$"), Pending("TRIM$"), Pending("UPPER$")};

constexpr Function_Entry Text_Number_To_Text[] = {Pending("LEFT$"), Pending("RIGHT$"), Pending("RIGHT_POS$")};
constexpr Function_Entry Insert_Function[] = {Pending("INSERT$")};
constexpr Function_Entry Message_Input_Text[] = {Pending("MESSAGE_INPUT$")};
constexpr Function_Entry String_Function[] = {Pending("STRING$")};
constexpr Function_Entry Two_Numbers_To_Text[] = {Pending("FILEBIN_HEXA_READ$"), Pending("FTESTII$"),
                                                  Pending("FTESTRR$"), Pending("ITEM_READ$")};
constexpr Function_Entry Three_Numbers_To_Text[] = {Pending("FTESTIII$"), Pending("FTESTRRR$"),
                                                    Pending("GRID_READ$")};
constexpr Function_Entry Mid_Function[] = {Pending("MID$")};

// Counts the commas and adds one: "F(T,N,N)" has two commas, so three arguments. A pattern with no
// comma counts as one argument.
constexpr int Arguments_In(std::string_view pattern) {
    int commas = 0;
    for (char c : pattern) commas += c == ',';
    return commas + 1;
}

// Works out the argument count from the pattern, so the two cannot disagree.
constexpr Function_Rule Rule(std::string_view pattern, char result, std::span<const Function_Entry> functions) {
    return {pattern, result, functions, Arguments_In(pattern)};
}

// A pattern alone does not pick a rule: W(T) stands here once with an N result and once with T,
// and F(T,N) twice with N. The function's name decides, which is why tables behind equal patterns
// hold different names.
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

// Folds only the written name, and only a to z, so the result does not depend on the locale;
// digits, _ and $ must match as they are. For "abs", 'a' - 'a' + 'A' gives 'A', and so on up to
// "ABS".
bool Same_Name_Ignoring_Case(std::string_view upper, std::string_view written) {
    if (upper.size() != written.size()) return false;
    for (std::size_t i = 0; i < upper.size(); ++i) {
        char c = written[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c != upper[i]) return false;
    }
    return true;
}

} // namespace

std::span<const Function_Rule> Function_Rules() { return Rules; }

const Function_Entry* Find_Function(const Function_Rule& rule, std::string_view name) {
    for (const Function_Entry& entry : rule.Functions)
        if (Same_Name_Ignoring_Case(entry.Name, name)) return &entry;
    return nullptr;
}

bool Call_Function(Run_State& run, const Function_Entry& entry, const Function_Argument* arguments,
                   Function_Result& result) {
    // Must come before the loop: Pending leaves Arguments null too, and the loop reads it.
    if (entry.Body == nullptr) Raise_Fault("The function " + std::string(entry.Name) + " is not available yet");
    // The longest pattern in the rules, that of DLL_CALL6, has seven arguments.
    constexpr int Most_Arguments = 8;
    Function_Value values[Most_Arguments];
    // Stops at the zero that ends the mode string: "NN" converts arguments[0] and arguments[1], so
    // the caller must supply at least that many. They go left to right, and the first bad one
    // faults before the body has run.
    for (int i = 0; entry.Arguments[i] != 0 && i < Most_Arguments; ++i) {
        const Function_Argument& argument = arguments[i];
        Function_Value& value = values[i];
        // Set for every mode; it is a view, so the caller's text must last until the body returns.
        value.Text = argument.Text;
        switch (entry.Arguments[i]) {
        case 'N':
        case 'R': {
            const long double number =
                argument.Number ? *argument.Number : Number_Or_Fault(argument.Text, run.Decimal_Separator);
            // A number already known spares reading the text. Narrowing comes before rounding, so
            // R rounds the same double that the body sees.
            value.Number = static_cast<double>(number);
            // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
            if (entry.Arguments[i] == 'R') value.Integer = Round_Half_Even_To_Int32(value.Number);
            break;
        }
        // W takes its integer from the text and leaves Number at 0.0.
        case 'W':
            value.Integer = Integer_Or_Fault(argument.Text);
            break;
        default:
            break;
        }
    }
    // Clears what an earlier call may have left in result, which would otherwise be reported as
    // this call's failure.
    result.Failure = nullptr;
    if (entry.Body(run, values, result)) return true;
    // The detail is optional: a body may return false with no Failure, and Expression_Error is set
    // all the same.
    if (result.Failure) Set_Error_Detail(run, *result.Failure);
    run.Expression_Error = true;
    return false;
}

} // namespace kestrilon
