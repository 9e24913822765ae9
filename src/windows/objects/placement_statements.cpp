// TOP, LEFT, WIDTH, HEIGHT and FULL_SPACE: where a control sits in its
// holder and how big it is; for FORM0 and a FORM, the window itself.
#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "windows/shell/form_window.h"
#include "windows/objects/full_space.h"
#include "windows/objects/property_statements.h"

namespace kestrilon {
namespace {

constexpr Property_Rule Placement_Rule{.Acts_On = Kinds::Visual,
                                       .Refused = Property_Kinds::Not_Placed,
                                       .Argument_Count = 1,
                                       .Arguments = {Number_Argument()}};

struct Placement {
    QWidget* Widget = nullptr;
    int Number = 0;
    int Value = 0;
};

// The checks, and the widget to place with the new value. FULL_SPACE is
// cancelled so that the value takes effect.
Placement Checked_Placement(Run_State& run) {
    Property_Call call;
    if (!Property_Applies(run, Placement_Rule, call)) return {};
    QWidget* widget = Property_Widget(run, call.Number);
    if (widget) Cancel_Full_Space(*widget);
    return {widget, call.Number, call.Values[0]};
}

// A picture's drawing surface takes the control's new size, so that drawing
// reaches all of it.
void Surface_Follows(Run_State& run, int n, const QWidget& widget) {
    Object_Component* component = Component_Of(run, n);
    if (!component || component->Kind != Kind::Picture) return;
    component->Surface.Set_Size(widget.width(), widget.height());
    if (component->Client) component->Client->update();
}

} // namespace

void Statement_Top(Run_State& run) {
    const Placement place = Checked_Placement(run);
    if (place.Widget) place.Widget->move(place.Widget->x(), place.Value);
}

void Statement_Left(Run_State& run) {
    const Placement place = Checked_Placement(run);
    if (place.Widget) place.Widget->move(place.Value, place.Widget->y());
}

void Statement_Width(Run_State& run) {
    const Placement place = Checked_Placement(run);
    if (!place.Widget) return;
    place.Widget->resize(place.Value, place.Widget->height());
    Surface_Follows(run, place.Number, *place.Widget);
}

void Statement_Height(Run_State& run) {
    const Placement place = Checked_Placement(run);
    if (!place.Widget) return;
    place.Widget->resize(place.Widget->width(), place.Value);
    Surface_Follows(run, place.Number, *place.Widget);
}

void Statement_Full_Space(Run_State& run) {
    static constexpr Property_Rule rule{.Acts_On = Kinds::Visual, .Refused = Property_Kinds::Windowless};
    Property_Call call;
    if (!Property_Applies(run, rule, call)) return;
    QWidget* widget = Property_Widget(run, call.Number);
    if (!widget) return;
    Fill_Holder(*widget);
    Surface_Follows(run, call.Number, *widget);
}

} // namespace kestrilon
