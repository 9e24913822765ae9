#pragma once
// The object check that every function of a user-interface object runs
// first: the number lies in 0 .. Max_Object_Number, names a defined object,
// and the object's kind is one the function serves. Object 0 is FORM0.
#include <QWidget>
#include <cstdint>

#include "windows/objects/object_kinds.h"

namespace kestrilon {

struct Run_State;
struct Object_Record;
struct Object_Component;
struct Function_Result;

// The kinds a function serves, as the language lists them: FORM0 goes with
// FORM; codes that no statement creates (24, 25, 30, 31, and from 33 on but
// IMAGE) never match.
constexpr Kind_Set Served(Kind_Set kinds) {
    using namespace Kind;
    constexpr Kind_Set Created{
        Scene3D, Button,    Edit,        Memo,        Combo,      Alpha,        Form,
        List,    Picture,   Check,       Option,      Main_Menu,  Sub_Menu,     Sound,
        Movie,   Track_Bar, Open_Dialog, Save_Dialog, Scroll_Bar, Progress_Bar, Spin,
        Grid,    Container, Dlist,       Scene2D,     Timer,      Panel,        Container_Option, Image};
    Kind_Set served;
    served.Bits = kinds.Bits & Created.Bits;
    if (kinds.Has(Form)) served = served | Kind_Set{Form0};
    return served;
}

// An object that passed the check.
struct Served_Object {
    int Number = 0;
    int Kind = 0;
    Object_Record* Record = nullptr;
    Object_Component* Component = nullptr; // null for FORM0
    QWidget* Widget = nullptr;             // FORM0's window, the control, or null
};

// Checks the object number n for a function serving these kinds; on failure
// result.Failure holds the message and the answer is false.
bool Check_Object(Run_State& run, std::int32_t n, Kind_Set served, Served_Object& object,
                  Function_Result& result);

} // namespace kestrilon
