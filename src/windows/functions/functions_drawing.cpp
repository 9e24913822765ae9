/*
 * Answers a program's questions about an object's drawing surface and font: one colour channel of
 * a pixel, the width or height of a text, and the number that stands for its canvas. Each path
 * starts with Check_Object, which fills the Served_Object the later steps work from. The pixel and
 * text functions are thin fronts for two templates, whose parameter picks the channel or the
 * measure.
 */
#include "windows/functions/functions_drawing.h"

#include <QFontMetrics>

#include "core/run/run_state.h"
#include "platform/shared/qstring_cp1252.h"
#include "windows/drawing/drawing_target.h"
#include "windows/drawing/surface_drawing.h"
#include "windows/objects/window_state.h"
#include "core/values/function_rules_messages.h"
#include "windows/functions/functions_objects.h"
#include "windows/functions/object_function_check.h"

namespace kestrilon {
namespace {

using namespace Kind;

constexpr Kind_Set Pixel_Kinds = Served({Form, Picture});
constexpr Kind_Set Canvas_Kinds = Served({Combo, Alpha, Form, List, Picture, Grid});

// HANDLE_CANVAS: an opaque number beside the object's own HANDLE (those are
// multiples of 4), so that no two handles are alike.
constexpr int Canvas_Handle_Offset = 2;

enum class Channel { Red, Green, Blue };

template <Channel Read>
bool Pixel_Channel(Run_State& run, const Function_Value* a, Function_Result& result) {
    Served_Object object;
    if (!Check_Object(run, a[0].Integer, Pixel_Kinds, object, result)) return false;
    // Only negative coordinates fail here; a point past the right or bottom edge is passed on to
    // Pixel_Colour.
    if (a[1].Integer < 0 || a[2].Integer < 0) {
        result.Failure = &Negative_Value_Message;
        return false;
    }
    Drawing_Target target;
    if (!Surface_Of_Object(run, object.Number, target)) {
        result.Failure = &Object_Kind_Message;
        return false;
    }
    const QColor colour = Pixel_Colour(*target.Surface, QPoint(a[1].Integer, a[2].Integer));
    // Each call gives one channel, so a program needs three calls for a whole colour: a pixel of
    // red 255, green 128 and blue 0 gives those numbers one at a time.
    result.Number = Read == Channel::Red ? colour.red() : Read == Channel::Green ? colour.green() : colour.blue();
    return true;
}

// The font texts are measured in: the one PRINT draws with on FORM0 and on a
// picture, the control's own elsewhere.
bool Object_Font(Run_State& run, const Served_Object& object, QFont& font) {
    // Object 0 is known by its number and has its font in the window state, not in a component.
    // The widget comes last, so that a picture with a component gets the font of its surface even
    // if it has a widget too.
    if (object.Number == 0) {
        font = run.Windows->Form0_Surface.Font;
    } else if (object.Kind == Picture && object.Component) {
        font = object.Component->Surface.Font;
    } else if (object.Widget) {
        font = object.Widget->font();
    } else {
        return false;
    }
    return true;
}

template <bool Height>
bool Text_Measure(Run_State& run, const Function_Value* a, Function_Result& result) {
    Served_Object object;
    // The text is the first argument here, so the object number is a[1] and not a[0] as in the
    // other functions.
    if (!Check_Object(run, a[1].Integer, Canvas_Kinds, object, result)) return false;
    QFont font;
    if (!Object_Font(run, object, font)) {
        result.Failure = &Object_Kind_Message;
        return false;
    }
    const QFontMetrics metrics(font);
    // The height is that of the font and does not depend on the text, so an empty text has one
    // too. The width is the advance, that is, how far the next character would be moved, and Qt
    // needs the text in its own string type to measure it.
    result.Number = Height ? metrics.height() : metrics.horizontalAdvance(Cp1252_To_QString(a[0].Text));
    return true;
}

} // namespace

bool Function_Color_Pixel_Red(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Pixel_Channel<Channel::Red>(run, a, result);
}
bool Function_Color_Pixel_Green(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Pixel_Channel<Channel::Green>(run, a, result);
}
bool Function_Color_Pixel_Blue(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Pixel_Channel<Channel::Blue>(run, a, result);
}
bool Function_Text_Width(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Text_Measure<false>(run, a, result);
}
bool Function_Text_Height(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Text_Measure<true>(run, a, result);
}

bool Function_Handle_Canvas(Run_State& run, const Function_Value* a, Function_Result& result) {
    Served_Object object;
    if (!Check_Object(run, a[0].Integer, Canvas_Kinds, object, result)) return false;
    // A component with handle 12 gives 14. Since object handles are multiples of 4, a canvas
    // number leaves 2 when divided by 4 and cannot equal one of them.
    if (object.Number == 0)
        result.Number = Form0_Handle + Canvas_Handle_Offset;
    else if (object.Component)
        result.Number = object.Component->Handle + Canvas_Handle_Offset;
    else {
        result.Failure = &Object_Kind_Message;
        return false;
    }
    return true;
}

} // namespace kestrilon
