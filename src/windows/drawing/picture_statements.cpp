// 2D_IMAGE_COPY and 2D_IMAGE_PASTE move rectangles between the 2D target and
// IMAGE objects; GAMMA, BRIGHTNESS and CONTRAST process a PICTURE's pixels.
#include <cstdlib>
#include <string>

#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "core/run/statement_fault.h"
#include "core/statements/real_to_integer.h"
#include "core/statements/statement_handlers.h"
#include "core/statements/statement_values.h"
#include "windows/drawing/drawing_target.h"
#include "windows/objects/object_checks.h"
#include "windows/drawing/picture_processing.h"
#include "windows/drawing/surface_drawing.h"

namespace kestrilon {
namespace {

// The IMAGE number: a failing expression raises 29 (not 46), then the range
// (47), existence (51) and kind (50).
bool Image_Argument(Run_State& run, double& value) {
    if (!Numeric_Value(run, run.Argument_1, value)) {
        Raise_Error(run, Error::Not_Correct_Arithmetic_Expression);
        return false;
    }
    // Written as a negated test so that a NaN is refused too. The value is not yet converted to an
    // integer, so -0.4 is out of range.
    if (!(value >= 0 && value <= run.Windows->Objects.Max_Object_Number)) {
        Raise_Error(run, Error::Object_Number_Out_Of_Range);
        return false;
    }
    return true;
}

// Sets image only when the number belongs to an IMAGE with a component; after false the caller
// must return without using it. When Defined_Object_Number fails, no further error is raised here.
bool Image_Object(Run_State& run, double value, Object_Component*& image) {
    int n = 0;
    if (!Defined_Object_Number(run, value, n)) return false;
    if (Kind_Of(run, n) != Kind::Image || (image = Component_Of(run, n)) == nullptr) {
        Raise_Error(run, Error::Command_Not_For_Object_Kind);
        return false;
    }
    return true;
}

bool Rounded_Arguments(Run_State& run, std::initializer_list<const std::string*> texts, int* rounded) {
    // Room for four texts, the most a caller passes; rounded needs as many places as there are
    // texts. It is written only after every text has been evaluated, so a failure leaves it
    // unchanged.
    double values[4] = {};
    int i = 0;
    for (const std::string* text : texts) {
        if (!Numeric_Value(run, *text, values[i++])) {
            Raise_Error(run, Error::Not_Correct_Arithmetic_Expression);
            return false;
        }
    }
    for (int k = 0; k < i; ++k) rounded[k] = Real_To_Integer(values[k]);
    return true;
}

void Statement_2D_Image_Copy(Run_State& run) {
    double value = 0;
    if (!Image_Argument(run, value)) return;
    Object_Component* image = nullptr;
    if (!Image_Object(run, value, image)) return;
    // Holds x1, y1, x2, y2 in that order.
    int c[4] = {};
    if (!Rounded_Arguments(run, {&run.Argument_2, &run.Argument_3, &run.Argument_4, &run.Argument_5}, c)) return;
    Drawing_Target target;
    if (!Checked_2D_Target(run, target)) return;
    // The IMAGE takes the rectangle's size; a corner given after its
    // opposite one leaves no pixels that way.
    const long long width = std::max(0LL, static_cast<long long>(c[2]) - c[0]);
    // The second corner is outside the rectangle: (10, 20) to (110, 70) gives 100 x 50. The
    // subtraction is done in long long because two int coordinates can lie further apart than an
    // int can hold.
    const long long height = std::max(0LL, static_cast<long long>(c[3]) - c[1]);
    // The limit is tested before the sizes are narrowed to int and before memory is asked for.
    if (width > Largest_Window_Surface || height > Largest_Window_Surface)
        Raise_Fault("2D_IMAGE_COPY: an IMAGE of " + std::to_string(width) + " x " + std::to_string(height) +
                    " pixels is larger than " + std::to_string(Largest_Window_Surface) + " pixels each way");
    if (width == 0 || height == 0) {
        // A null bitmap is a valid content: Paste_Image draws nothing for it.
        image->Bitmap = QImage();
    } else {
        const QSize size(static_cast<int>(width), static_cast<int>(height));
        // Source and copy have the same size, so nothing is scaled. The copy starts out black, and
        // parts of the rectangle outside the surface stay so.
        QImage copy = Copy_Surface_Rectangle(*target.Surface, QRect(QPoint(c[0], c[1]), size), size);
        if (copy.isNull()) Raise_Fault("2D_IMAGE_COPY: no memory for the IMAGE");
        image->Bitmap = std::move(copy);
    }
    // Comes last, when the pointers to the image and the surface are no longer needed, so nothing
    // here depends on what the events do.
    run.Host->Process_Pending_Events();
}

void Statement_2D_Image_Paste(Run_State& run) {
    double value = 0;
    if (!Image_Argument(run, value)) return;
    int at[2] = {};
    // The coordinates are evaluated before the IMAGE is looked up, the reverse of 2D_IMAGE_COPY.
    // With both wrong, this statement reports the expression and the copy reports the object.
    if (!Rounded_Arguments(run, {&run.Argument_2, &run.Argument_3}, at)) return;
    Object_Component* image = nullptr;
    if (!Image_Object(run, value, image)) return;
    Drawing_Target target;
    if (!Checked_2D_Target(run, target)) return;
    Paste_Image(*target.Surface, image->Bitmap, QPoint(at[0], at[1]));
    Show_Drawing(target);
    run.Host->Process_Pending_Events();
}

// The picture's content as far as the control shows it, processed in a
// working copy of 24 bits per pixel and drawn back at the top left.
template <Pixel_Process Process> void Statement_Process_Picture(Run_State& run) {
    double number = 0;
    if (!Object_Number_Value(run, run.Argument_1, number)) return;
    double strength = 0;
    if (!Numeric_Value(run, run.Argument_2, strength)) {
        Raise_Error(run, Error::Not_Correct_Arithmetic_Expression);
        return;
    }
    // Tested before the conversion, so 127.4 is refused, as is a NaN. This range also bounds the
    // factor Process_Pixels computes.
    if (!(strength >= -128 && strength <= 127)) {
        Raise_Error(run, Error::Value_Not_Between_Minus_128_And_127);
        return;
    }
    const int v = Real_To_Integer(strength);
    int n = 0;
    if (!Defined_Object_Number(run, number, n)) return;
    Drawing_Target target;
    // The kind is tested as well because Surface_Of_Object would also accept a FORM.
    if (Kind_Of(run, n) != Kind::Picture || !Surface_Of_Object(run, n, target)) {
        Raise_Error(run, Error::Command_Not_For_Object_Kind);
        return;
    }
    Drawing_Surface& surface = *target.Surface;
    const QWidget* control = Component_Of(run, n)->Widget.data();
    if (surface.Image().isNull() || control == nullptr) return;
    // A surface of 400 x 300 under a control of 250 x 350 gives 250 x 300; pixels beyond that keep
    // their colours.
    const QRect shown = surface.Image().rect() & QRect(0, 0, control->width(), control->height());
    if (shown.isEmpty()) return;
    // Process_Pixels changes nothing in any other format, so the conversion is required. The
    // surface itself stays untouched until the result is pasted.
    QImage working = surface.Image().copy(shown).convertToFormat(QImage::Format_RGB888);
    Process_Pixels(working, Process, v);
    // The processed rectangle starts at (0, 0), so pasting there puts each pixel back where it
    // came from.
    Paste_Image(surface, working, QPoint(0, 0));
    Show_Drawing(target);
}

// The last three rows are one template body, compiled once for each process.
constexpr Handler_Binding Bindings[] = {
    {Code::K2D_IMAGE_COPY, Statement_2D_Image_Copy},
    {Code::K2D_IMAGE_PASTE, Statement_2D_Image_Paste},
    {Code::GAMMA, Statement_Process_Picture<Pixel_Process::Gamma>},
    {Code::BRIGHTNESS, Statement_Process_Picture<Pixel_Process::Brightness>},
    {Code::CONTRAST, Statement_Process_Picture<Pixel_Process::Contrast>},
};

} // namespace

// The span refers to Bindings, which lives as long as the program, so the caller may keep it.
std::span<const Handler_Binding> Picture_Statement_Handlers() { return Bindings; }

} // namespace kestrilon
