#pragma once
// State that the system variables read and that belongs to subsystems of the
// interpreter (event routing, objects, sprites, 3D scenes, message dialogs,
// the file search) whose own tables do not hold it yet. Each subsystem fills
// these fields; when it grows its own table it points the read at that table.
#include <bitset>
#include <cstddef>
#include <string>
#include <vector>

namespace kestrilon {

// The directory search of FILE_FIND_FIRST$ / FILE_FIND_NEXT$: one per run.
struct File_Find_State {
    bool Started = false;
    std::vector<std::string> Names; // Windows-1252
    std::size_t Next = 0;
};

struct System_Variable_Sources {
    // Event routing. All reset by the run reset except Last_Activate and
    // Last_Show, which keep their last value for the life of the process.
    std::string Key_Buffer; // last character typed on FORM0 (INKEY$ empties it)
    int Key_Up_Code = 0, Key_Up_Special = 0;
    int Key_Down_Code = 0, Key_Down_Special = 0;
    int Last_Click = -1, Last_Double_Click = -1, Last_Change = -1;
    int Last_Key_Up = -1, Last_Key_Down = -1;
    int Last_Activate = 0, Last_Show = 0;
    int Pending_Event_Count = 0;
    // Keyboard state for SCANCODE: keys held now, and keys pressed since the
    // last SCANCODE read (cleared by that read). Indexed by virtual-key code.
    std::bitset<256> Keys_Down;
    std::bitset<256> Keys_Pressed_Since_Query;

    // Object table and targets, sprites, 3D registry.
    int Object_Count = 0;
    int Target_Print = 0, Target_2D = 0, Target_Command = 0, Input_Source = 0;
    int Count_Sprites = 0, Target_Sprite = 0;
    int Count_3D_Objects = 0, Target_3D = 0;

    // Text last entered in a MESSAGE_INPUT dialog; emptied by the run reset.
    std::string Message_Text;

    File_Find_State Find_Record;
};

} // namespace kestrilon
