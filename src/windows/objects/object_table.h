#pragma once
// The numbered user-interface objects: one record per number 0 ..
// Max_Object_Number (0 is FORM0), the component of every defined object, a
// component table and a live count per kind, and the four targets.
#include <QObject>
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/run/object_limits.h"
#include "windows/objects/object_component.h"
#include "windows/objects/object_kinds.h"

namespace kestrilon {

struct Run_State;
class Event_Receiver;
class Form_Window;

inline constexpr int Initial_Object_Capacity = 35;

struct Object_Record {
    int Kind = 0;
    int Number = 0;
    int Parent = -1;
    int Component = 0;
    int Click_Label = -1, Double_Click_Label = -1, Close_Label = -1, Change_Label = -1, Timer_Label = -1,
        Activate_Label = -1, Show_Label = -1, Key_Up_Label = -1, Key_Down_Label = -1;
    int Clicked = 0, Double_Clicked = 0;
    int Mouse_X = 0, Mouse_Y = 0;
    int Right_Up = 0, Right_Down = 0, Left_Up = 0, Left_Down = 0;
    int Right_Up_X = 0, Right_Up_Y = 0, Right_Down_X = 0, Right_Down_Y = 0;
    int Left_Up_X = 0, Left_Up_Y = 0, Left_Down_X = 0, Left_Down_Y = 0;
};

struct Kind_Table {
    std::vector<Object_Component*> Components; // by object number
    int Live_Count = 0;
};

struct Object_State {
    std::vector<Object_Record> Object_Table = std::vector<Object_Record>(Initial_Object_Capacity + 1);
    int Max_Object_Number = Initial_Object_Capacity;
    int Object_Count = 0;
    std::array<Kind_Table, Kind::Highest + 1> Kind_Tables;
    // The components, owned, by object number (FORM0 has none).
    std::vector<std::unique_ptr<Object_Component>> Components =
        std::vector<std::unique_ptr<Object_Component>>(Initial_Object_Capacity + 1);
    // Every widget part that sends events, to its object number.
    std::unordered_map<const QObject*, int> Number_Of_Part;

    int Target_Command = 0, Target_2D = 0, Target_Print = 0, Input_Source = 0;
    int Target_Print_Kind = Kind::Form, Input_Source_Kind = Kind::Form0;
    std::int32_t Next_Handle = 0x00010000;

    // FORM0 when the run has no main window (tests, tools): a hidden window.
    std::unique_ptr<Form_Window> Stand_In_Form0;
    std::unique_ptr<Event_Receiver> Receiver;

    Object_State();
    ~Object_State();
    Object_State(const Object_State&) = delete;
    Object_State& operator=(const Object_State&) = delete;
};

// FORM0's window: the main window, or the hidden stand-in of a run without one.
Form_Window& Form0_Window(Run_State& run);
// The receiver of the run's component events, made on first use.
Event_Receiver& Receiver_Of(Run_State& run);

// Callers have tested 0 <= n <= Max_Object_Number.
bool Is_Object_Free(const Run_State& run, int n);
Object_Record& Record_Of(Run_State& run, int n);
Object_Component* Component_Of(Run_State& run, int n);
// Grows the object table (and the kind's component table) to hold number n.
void Grow_Object_Table(Run_State& run, int n);
void Grow_Kind_Table(Run_State& run, int kind, int n);
// Records a created object, or ends the run when the count exceeds the
// table; lets pending events through once in both cases.
void Register_Object(Run_State& run, int n, int kind);
void Delete_Object(Run_State& run, int n);
void Delete_All_Objects(Run_State& run);
// The object whose component sends an event: 0 for FORM0, -1 when unknown.
int Object_Of_Component(const Run_State& run, const QObject* component);
// Part of the run reset, after Delete_All_Objects.
void Reset_Object_Table(Run_State& run);

} // namespace kestrilon
