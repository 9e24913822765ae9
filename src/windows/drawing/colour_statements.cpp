// COLOR n, r, g, b: the background colour of an object. A PICTURE is painted
// over with the colour; a window's client area takes it, which clears what
// was drawn there as a repaint of the window would.
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "core/run/statement_fault.h"
#include "windows/shell/form_window.h"
#include "windows/drawing/picture_columns.h"
#include "windows/objects/property_statements.h"
#include "windows/scene3d/scene3d_print.h"

namespace kestrilon {
namespace {

using namespace Kind;

constexpr Kind_Set Coloured_Kinds{Scene3D, Edit,      Memo,    Combo,  Alpha,           Form,
                                  List,    Picture,   Check,   Option, Movie,           Spin,
                                  Grid,    Container, Scene2D, Panel,  Container_Option};
// Controls whose colour is that of the field the user types or picks in.
constexpr Kind_Set Field_Kinds{Edit, Memo, Combo, List, Spin, Grid};

void Colour_Client_Area(Client_Area& client, const QColor& colour) {
    if (Drawing_Surface* surface = client.Surface_Of()) {
        surface->Background = colour;
        surface->Clear();
    }
    client.Set_Background(colour);
}

void Colour_Control(QWidget& control, int kind, const QColor& colour) {
    QPalette palette = control.palette();
    if (Field_Kinds.Has(kind)) {
        palette.setColor(QPalette::Base, colour);
    } else {
        palette.setColor(QPalette::Window, colour);
        control.setAutoFillBackground(true);
    }
    control.setPalette(palette);
}

} // namespace

void Statement_Color(Run_State& run) {
    static constexpr Property_Rule rule = Colour_Rule(Coloured_Kinds, Coloured_Kinds.Complement());
    Property_Call call;
    if (!Property_Applies(run, rule, call)) return;
    const QColor colour(call.Values[0], call.Values[1], call.Values[2]);
    Object_Component* component = Component_Of(run, call.Number);
    if (call.Number == 0) {
        Colour_Client_Area(*Form0_Window(run).Client(), colour);
    } else if (call.Kind == Scene3D) {
        Set_Scene_Background(run, call.Number, call.Values[0], call.Values[1], call.Values[2]);
    } else if (call.Kind == Picture) {
        if (component) Paint_Picture_Columns(*component, colour);
    } else if (call.Kind == Form) {
        if (component && component->Client) Colour_Client_Area(*component->Client, colour);
    } else if (QWidget* control = Property_Widget(run, call.Number)) {
        Colour_Control(*control, call.Kind, colour);
    }
    run.Host->Process_Pending_Events();
}

} // namespace kestrilon
