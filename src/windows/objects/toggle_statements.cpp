// MARK_ON and MARK_OFF (check boxes, option buttons, menu entries) and
// STRETCH_ON and STRETCH_OFF (pictures and the backgrounds of SCENE2D).
#include <QAbstractButton>
#include <QAction>

#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "windows/shell/form_window.h"
#include "windows/objects/property_statements.h"

namespace kestrilon {
namespace {

using namespace Kind;

// A menu entry shows a check mark only while it is marked.
void Set_Mark(Run_State& run, bool marked) {
    static constexpr Property_Rule rule = Only({Check, Option, Sub_Menu});
    Property_Call call;
    if (!Property_Applies(run, rule, call)) return;
    if (call.Kind == Sub_Menu) {
        if (Object_Component* entry = Component_Of(run, call.Number); entry && entry->Action) {
            entry->Action->setCheckable(marked);
            entry->Action->setChecked(marked);
        }
        return;
    }
    auto* button = qobject_cast<QAbstractButton*>(Property_Widget(run, call.Number));
    if (!button) return;
    // The marked option of a group may be unmarked too, leaving none marked.
    const bool exclusive = button->autoExclusive();
    button->setAutoExclusive(exclusive && marked);
    button->setChecked(marked);
    button->setAutoExclusive(exclusive);
}

void Set_Stretch(Run_State& run, bool stretched) {
    static constexpr Property_Rule rule = Only({Picture, Scene2D});
    Property_Call call;
    if (!Property_Applies(run, rule, call)) return;
    if (call.Kind == Scene2D) {
        if (Sprite_Scene* box = Scene_Box(run, call.Number)) box->Set_Stretched(stretched);
        return;
    }
    if (Object_Component* picture = Component_Of(run, call.Number); picture && picture->Client)
        picture->Client->Set_Stretched(stretched);
}

} // namespace

void Statement_Mark_On(Run_State& run) {
    Set_Mark(run, true);
}
void Statement_Mark_Off(Run_State& run) {
    Set_Mark(run, false);
}
void Statement_Stretch_On(Run_State& run) {
    Set_Stretch(run, true);
}
void Statement_Stretch_Off(Run_State& run) {
    Set_Stretch(run, false);
}

} // namespace kestrilon
