/*
 * Serves the language's built-in variables by computing a value at the moment of each read instead
 * of storing it. A name is looked up once in a hash table that gives its System_Id, and a switch
 * then takes the value from the run state, the platform services or the window system. String and
 * real names share the one table, so each reader refuses the names that belong to the other. Some
 * reads change the run: the file search advances, the key buffer empties and the key history is
 * cleared, so the order and number of reads matter.
 */
#include "core/values/system_variables.h"

#include <array>
#include <charconv>
#include <unordered_map>

#include "core/run/run_state.h"
#include "core/run/window_system.h"
#include "core/system/platform_services.h"
#include "core/values/variable_store.h"

namespace kestrilon {

namespace {

// The enumerators stand in the same order as System_Names, because an id is made by casting a
// name's position: "TIME$" is at position 13 and so is Time. Adding or moving one means doing the
// same in the other list.
enum class System_Id {
    Clipboard_String_Paste, Date, Dir_Current, Error_Line, Error_Number, Error_Type, File_Find_First,
    File_Find_Next, Message_Text, Number_Variables, Param_Number, Screen_X, Screen_Y, Time, Inkey,
    Key_Down_Code, Key_Down_Special, Key_Up_Code, Key_Up_Special, Scancode, Number_Change, Number_Events,
    Number_Click, Number_Double_Click, Number_Activate, Number_Show, Number_Current_Line, Number_Key_Down,
    Number_Key_Up, Number_Objects, Number_Print_Target, Number_2D_Target, Number_Command_Target,
    Number_Input_Source, Number_Sprites, Number_Sprite_Target, Number_3D_Objects, Number_3D_Target,
};

// In slot order: they take slots 1 to 38 after the run reset.
constexpr std::array<std::string_view, 38> System_Names = {
    "CLIPBOARD_STRING_PASTE$", "DATE$", "DIR_CURRENT$", "ERROR_LINE", "ERROR_NUMBER", "ERROR_TYPE$",
    "FILE_FIND_FIRST$", "FILE_FIND_NEXT$", "MESSAGE_TEXT$", "NUMBER_VARIABLES", "PARAM_NUMBER", "SCREEN_X",
    "SCREEN_Y", "TIME$", "INKEY$", "KEY_DOWN_CODE", "KEY_DOWN_SPECIAL", "KEY_UP_CODE", "KEY_UP_SPECIAL",
    "SCANCODE", "NUMBER_CHANGE", "NUMBER_EVENTS", "NUMBER_CLICK", "NUMBER_DOUBLE_CLICK", "NUMBER_ACTIVATE",
    "NUMBER_SHOW", "NUMBER_CURRENT_LINE", "NUMBER_KEY_DOWN", "NUMBER_KEY_UP", "NUMBER_OBJECTS",
    "NUMBER_PRINT_TARGET", "NUMBER_2D_TARGET", "NUMBER_COMMAND_TARGET", "NUMBER_INPUT_SOURCE", "NUMBER_SPRITES",
    "NUMBER_SPRITE_TARGET", "NUMBER_3D_OBJECTS", "NUMBER_3D_TARGET",
};

// Every read of a string or real goes through here first, so it is a hash lookup.
bool Find_System_Id(std::string_view upper_name, System_Id& id) {
    // Built at the first lookup and kept for the life of the program. The keys are views of string
    // literals, so they stay valid without being copied.
    static const std::unordered_map<std::string_view, System_Id> ids = [] {
        std::unordered_map<std::string_view, System_Id> made;
        for (std::size_t k = 0; k < System_Names.size(); ++k) made.emplace(System_Names[k], static_cast<System_Id>(k));
        return made;
    }();
    const auto found = ids.find(upper_name);
    if (found == ids.end()) return false;
    id = found->second;
    return true;
}

// What the window system reads; the windows are made first.
double Window_Value(Run_State& run, Window_Reading reading) {
    // A read alone can therefore bring the windows into being, even in a program that has not used
    // them yet.
    Ensure_Windows(run);
    return Load_Window_System().Read_Window_Value(run, reading);
}

// Integer value of a decimal text; 0 when the text is not one.
double Decimal_Text_Value(const std::string& text) {
    // Stays 0 unless the whole text converts: from_chars accepts no leading blank or plus sign,
    // and the stop == end test refuses a tail. "120" gives 120, while "12a", an empty text and a
    // number too large for a long all give 0.
    long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return (error == std::errc() && stop == end) ? static_cast<double>(value) : 0.0;
}

// The directory, every kind of entry, sorted by name without case, "." and ".."
// included: what a search for "*.*" with every attribute lists.
std::string Start_File_Search(Run_State& run) {
    File_Find_State& search = run.Files.File_Search;
    // A new search drops whatever an earlier one had left to list.
    search = File_Find_State{};
    search.Started = true;
    search.Names = Load_Platform_Services().Current_Folder_Names();
    // Started is already set here, so after an empty listing the next read also gives "_" rather
    // than the error for a search that never began.
    if (search.Names.empty()) return "_";
    // The first name is returned now, so the continuation starts at position 1.
    search.Next = 1;
    return search.Names.front();
}

// Hands out the remaining names one per read. "_" marks the end, and further reads keep returning
// it because Next no longer moves.
std::string Continue_File_Search(Run_State& run) {
    File_Find_State& search = run.Files.File_Search;
    if (!search.Started) {
        if (run.Message_Language == 1)
            run.Error_Detail = "Use FILE_FIND_FIRST$ before FILE_FIND_NEXT$";
        else if (run.Message_Language == 2)
            run.Error_Detail = "Utiliser FILE_FIND_FIRST$ avant FILE_FIND_NEXT$";
        // The flag is what tells a search that was never started from one that has run out, since
        // both return "_".
        run.Expression_Error = true;
        return "_";
    }
    if (search.Next >= search.Names.size()) return "_";
    return search.Names[search.Next++];
}

std::string Take_Typed_Character(Run_State& run) {
    if (run.Host) run.Host->Process_Pending_Events(); // a key typed meanwhile counts
    std::string& buffer = run.Events.Key_Buffer;
    // On an empty buffer substr(0, 1) is valid and gives an empty text, which is how "no key"
    // reads.
    std::string character = buffer.substr(0, 1);
    // The whole buffer goes, not just the character taken: with "ab" waiting, this read gives "a"
    // and "b" is dropped.
    buffer.clear();
    return character;
}

// Highest virtual-key code held now or pressed since the last read.
double Scancode(Run_State& run) {
    Event_State& keys = run.Events;
    // Joining both sets lets a key pressed and released between two reads still be seen once. With
    // 65 held and 70 tapped, this read gives 70 and the next gives 65.
    const std::bitset<256> seen = keys.Keys_Down | keys.Keys_Pressed_Since_Query;
    keys.Keys_Pressed_Since_Query.reset();
    // The counter is signed so that the loop can end below 0. Going downwards makes the first hit
    // the highest code.
    for (int code = 255; code >= 0; --code)
        if (seen.test(static_cast<std::size_t>(code))) return code;
    return 0.0;
}

// Gives the line number written for the current statement, or 0 when no statement is current. The
// negative test comes first because the cast to an unsigned size would turn -1 into a huge index.
double Current_Line(const Run_State& run) {
    if (run.Current_Index < 0 || static_cast<std::size_t>(run.Current_Index) >= run.Statement_Line_Numbers.size())
        return 0.0;
    return Decimal_Text_Value(run.Statement_Line_Numbers[static_cast<std::size_t>(run.Current_Index)]);
}

} // namespace

// Creation order decides the slots, so this walks System_Names from the start. The final "$" alone
// chooses between a string and a real entry.
void Create_System_Variables(Run_State& run) {
    for (const std::string_view name : System_Names) {
        if (name.back() == '$')
            Create_String_Variable(run, name);
        else
            Create_Real_Variable(run, name);
    }
}

void Reset_System_Variable_Sources(Run_State& run) {
    System_Variable_Sources& sources = run.System_Sources;
    sources.Message_Text.clear();
    // After this, continuing a search is an error until a new one is started.
    run.Files.File_Search = File_Find_State{};
}

// Only looks the name up, so asking has none of the effects a read can have.
bool Is_System_Variable_Name(std::string_view upper_name) {
    System_Id id{};
    return Find_System_Id(upper_name, id);
}

// On false, value is left untouched. That covers both an unknown name and a numeric system
// variable, so false alone does not mean the name is free.
bool Read_System_String(Run_State& run, std::string_view upper_name, std::string& value) {
    System_Id id{};
    if (!Find_System_Id(upper_name, id)) return false;
    switch (id) {
    case System_Id::Time: value = Load_Platform_Services().Local_Time_Text(); return true;
    case System_Id::Date: value = Load_Platform_Services().Local_Date_Text(); return true;
    case System_Id::Dir_Current: value = Load_Platform_Services().Current_Folder_Text(); return true;
    case System_Id::File_Find_First: value = Start_File_Search(run); return true;
    case System_Id::File_Find_Next: value = Continue_File_Search(run); return true;
    case System_Id::Inkey: value = Take_Typed_Character(run); return true;
    case System_Id::Error_Type: value = run.Error_Message; return true;
    case System_Id::Message_Text: value = run.System_Sources.Message_Text; return true;
    case System_Id::Clipboard_String_Paste:
        // The windows must exist before the clipboard is asked for, as in Window_Value.
        Ensure_Windows(run);
        value = Load_Window_System().Clipboard_Text();
        return true;
    default: return false; // a numeric system variable
    }
}

// The numeric counterpart of Read_System_String, with the same contract: false leaves value alone
// and also covers the string names. Counts and codes are widened to double.
bool Read_System_Real(Run_State& run, std::string_view upper_name, double& value) {
    System_Id id{};
    if (!Find_System_Id(upper_name, id)) return false;
    const Event_State& events = run.Events;
    switch (id) {
    case System_Id::Param_Number: value = static_cast<double>(run.Program_Parameters.size()); return true;
    case System_Id::Scancode: value = Scancode(run); return true;
    case System_Id::Error_Number: value = run.Error_Number; return true;
    // Before any error the line is empty: it reads as 0.
    case System_Id::Error_Line: value = Decimal_Text_Value(run.Error_Line); return true;
    case System_Id::Key_Up_Code: value = events.Key_Up_Code; return true;
    case System_Id::Key_Up_Special: value = events.Key_Up_Special; return true;
    case System_Id::Key_Down_Code: value = events.Key_Down_Code; return true;
    case System_Id::Key_Down_Special: value = events.Key_Down_Special; return true;
    case System_Id::Number_Events: value = events.Pending_Event_Count; return true;
    case System_Id::Number_Click: value = events.Last_Click; return true;
    case System_Id::Number_Double_Click: value = events.Last_Double_Click; return true;
    case System_Id::Number_Change: value = events.Last_Change; return true;
    case System_Id::Number_Activate: value = run.Lasting_Events.Last_Activate; return true;
    case System_Id::Number_Show: value = run.Lasting_Events.Last_Show; return true;
    case System_Id::Number_Key_Up: value = events.Last_Key_Up; return true;
    case System_Id::Number_Key_Down: value = events.Last_Key_Down; return true;
    case System_Id::Number_Current_Line: value = Current_Line(run); return true;
    case System_Id::Number_Objects: value = Window_Value(run, Window_Reading::Object_Count); return true;
    case System_Id::Number_Print_Target: value = Window_Value(run, Window_Reading::Print_Target); return true;
    case System_Id::Number_2D_Target: value = Window_Value(run, Window_Reading::Target_2D); return true;
    case System_Id::Number_Command_Target: value = Window_Value(run, Window_Reading::Command_Target); return true;
    case System_Id::Number_Input_Source: value = Window_Value(run, Window_Reading::Input_Source); return true;
    case System_Id::Number_Sprites: value = Window_Value(run, Window_Reading::Sprite_Count); return true;
    case System_Id::Number_Sprite_Target: value = Window_Value(run, Window_Reading::Sprite_Target); return true;
    case System_Id::Number_3D_Objects: value = Window_Value(run, Window_Reading::Object_3D_Count); return true;
    case System_Id::Number_3D_Target: value = Window_Value(run, Window_Reading::Target_3D); return true;
    // Entries in the table minus 20: 18 with the system variables alone.
    case System_Id::Number_Variables: value = Variable_Count(run) - 1 - 20; return true;
    case System_Id::Screen_X:
    case System_Id::Screen_Y:
        // Both names share this branch, so id is tested again to pick the width or the height.
        value = Window_Value(run, id == System_Id::Screen_X ? Window_Reading::Screen_Width
                                                            : Window_Reading::Screen_Height);
        return true;
    default: return false; // a string system variable
    }
}

} // namespace kestrilon
