// The 2D statements: pen and brush settings, points, lines, polylines,
// circles, rectangles, flood fill and CLS, on the 2D target's surface. Each
// evaluates its arguments in order with the range test of its table right
// after each one, rounds them, checks the target, then draws.
#include <array>
#include <optional>

#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "core/statements/real_to_integer.h"
#include "core/statements/statement_handlers.h"
#include "core/statements/statement_values.h"
#include "windows/drawing/drawing_target.h"
#include "windows/drawing/picture_columns.h"
#include "windows/drawing/surface_drawing.h"

namespace kestrilon {
namespace {

// Any must stay first: rows with {} for their ranges get zero-valued elements, which then mean no
// test.
enum class Range { Any, Colour_Part, Pen_Width };

using Drawing_Work = void (*)(Drawing_Surface& surface, const int* values);

struct Drawing_Statement {
    int Code;
    int Argument_Count;
    std::array<Range, 5> Ranges;
    Drawing_Work Work;
    bool Lets_Events_Through = false;
};

// The range test of an argument, on its unrounded value: the error, or none.
std::optional<Error> Range_Error(Range range, double value) {
    // The limits are inclusive and apply before rounding: 255.4 is refused as a colour part though
    // 255 is the nearest integer, and 0.8 as a pen width though 1 is. A NaN fails both comparisons
    // and so gives the error too.
    switch (range) {
    case Range::Any: return std::nullopt;
    case Range::Colour_Part:
        if (value >= 0 && value <= 255) return std::nullopt;
        return Error::Value_Not_Between_0_And_255;
    case Range::Pen_Width:
        if (value >= 1 && value <= 20) return std::nullopt;
        return Error::Value_Not_Between_1_And_20;
    }
    return std::nullopt;
}

// i runs from 0 to 4, for Argument_1 to Argument_5. The pointer array is local, but the reference
// returned is to the run's own string.
const std::string& Argument_Text(const Run_State& run, int i) {
    const std::string* arguments[] = {&run.Argument_1, &run.Argument_2, &run.Argument_3, &run.Argument_4,
                                      &run.Argument_5};
    return *arguments[i];
}

// An argument error wins over a target error, since the target is checked last, and nothing is
// drawn until both are past.
void Run_Drawing_Statement(Run_State& run, const Drawing_Statement& statement) {
    double values[5] = {};
    // Each argument is evaluated and tested before the next: with 300 as the red of 2D_PEN_COLOR,
    // the range error is raised and green is never evaluated.
    for (int i = 0; i < statement.Argument_Count; ++i) {
        if (!Numeric_Value(run, Argument_Text(run, i), values[i])) {
            Raise_Error(run, Error::Not_Correct_Arithmetic_Expression);
            return;
        }
        const Range range = statement.Ranges[static_cast<std::size_t>(i)];
        if (const std::optional<Error> error = Range_Error(range, values[i])) {
            Raise_Error(run, *error);
            return;
        }
    }
    // Starts at zero, so a row's work reads zeros past its argument count.
    int rounded[5] = {};
    for (int i = 0; i < statement.Argument_Count; ++i) rounded[i] = Real_To_Integer(values[i]);
    Drawing_Target target;
    if (!Checked_2D_Target(run, target)) return;
    statement.Work(*target.Surface, rounded);
    // Comes after the work has changed the surface and before events are let through. It also runs
    // for rows that only change the pen or brush.
    Show_Drawing(target);
    if (statement.Lets_Events_Through) run.Host->Process_Pending_Events();
}

void Set_Pen_Style(Drawing_Surface& surface, Qt::PenStyle style) {
    surface.Pen.setStyle(style);
}

void Set_Brush_Style(Drawing_Surface& surface, Qt::BrushStyle style) {
    surface.Brush.setStyle(style);
}

constexpr Range Any = Range::Any, Colour = Range::Colour_Part;

// Rows are code, argument count, ranges and work. The lambdas capture nothing, as they must to
// become plain function pointers; all they need comes from the surface and v. The settings live on
// the surface, so 2D_POLY_FROM only stores the point that 2D_POLY_TO starts from.
constexpr Drawing_Statement Drawing_Statements[] = {
    {Code::K2D_POINT, 2, {}, [](Drawing_Surface& s, const int* v) { Draw_Point(s, {v[0], v[1]}); }},
    {Code::K2D_LINE, 4, {},
     [](Drawing_Surface& s, const int* v) { Draw_Line(s, {v[0], v[1]}, {v[2], v[3]}); }},
    {Code::K2D_POLY_FROM, 2, {}, [](Drawing_Surface& s, const int* v) { s.Pen_Position = {v[0], v[1]}; }},
    {Code::K2D_POLY_TO, 2, {},
     [](Drawing_Surface& s, const int* v) { Draw_Line(s, s.Pen_Position, {v[0], v[1]}); }},
    {Code::K2D_CIRCLE, 3, {}, [](Drawing_Surface& s, const int* v) { Draw_Circle(s, {v[0], v[1]}, v[2]); }},
    {Code::K2D_RECTANGLE, 4, {},
     [](Drawing_Surface& s, const int* v) { Draw_Rectangle(s, {v[0], v[1]}, {v[2], v[3]}); }},
    {Code::K2D_PEN_COLOR, 3, {Colour, Colour, Colour},
     [](Drawing_Surface& s, const int* v) { s.Pen.setColor(QColor(v[0], v[1], v[2])); }},
    {Code::K2D_PEN_WIDTH, 1, {Range::Pen_Width}, [](Drawing_Surface& s, const int* v) {
         // v[0] is 1 to 20 here. Cap and join are set both ways, so going from width 5 back to 1
         // also brings back square caps and mitred joins.
         s.Pen.setWidth(v[0]);
         // Wide lines end and join round, as the platform's geometric pens do.
         s.Pen.setCapStyle(v[0] > 1 ? Qt::RoundCap : Qt::SquareCap);
         s.Pen.setJoinStyle(v[0] > 1 ? Qt::RoundJoin : Qt::MiterJoin);
     }},
    {Code::K2D_PEN_SOLID, 0, {}, [](Drawing_Surface& s, const int*) { Set_Pen_Style(s, Qt::SolidLine); }},
    {Code::K2D_PEN_DASH, 0, {}, [](Drawing_Surface& s, const int*) { Set_Pen_Style(s, Qt::DashLine); }},
    {Code::K2D_PEN_DOT, 0, {}, [](Drawing_Surface& s, const int*) { Set_Pen_Style(s, Qt::DotLine); }},
    {Code::K2D_PEN_DASH_DOT, 0, {},
     [](Drawing_Surface& s, const int*) { Set_Pen_Style(s, Qt::DashDotLine); }},
    {Code::K2D_PEN_DASH_DOT_DOT, 0, {},
     [](Drawing_Surface& s, const int*) { Set_Pen_Style(s, Qt::DashDotDotLine); }},
    {Code::K2D_FILL_COLOR, 3, {Colour, Colour, Colour},
     [](Drawing_Surface& s, const int* v) { s.Brush.setColor(QColor(v[0], v[1], v[2])); }},
    {Code::K2D_FILL_ON, 0, {}, [](Drawing_Surface& s, const int*) { Set_Brush_Style(s, Qt::SolidPattern); }},
    // 2D_FILL_SOLID: the same as 2D_FILL_ON.
    {Code::K2D_FILL_SOLID, 0, {},
     [](Drawing_Surface& s, const int*) { Set_Brush_Style(s, Qt::SolidPattern); }},
    {Code::K2D_FILL_OFF, 0, {}, [](Drawing_Surface& s, const int*) { Set_Brush_Style(s, Qt::NoBrush); }},
    {Code::K2D_FILL_HORIZONTAL, 0, {},
     [](Drawing_Surface& s, const int*) { Set_Brush_Style(s, Qt::HorPattern); }},
    {Code::K2D_FILL_VERTICAL, 0, {},
     [](Drawing_Surface& s, const int*) { Set_Brush_Style(s, Qt::VerPattern); }},
    {Code::K2D_FILL_DIAGONAL_UP, 0, {},
     [](Drawing_Surface& s, const int*) { Set_Brush_Style(s, Qt::BDiagPattern); }},
    {Code::K2D_FILL_DIAGONAL_DOWN, 0, {},
     [](Drawing_Surface& s, const int*) { Set_Brush_Style(s, Qt::FDiagPattern); }},
    {Code::K2D_FILL_CROSS, 0, {},
     [](Drawing_Surface& s, const int*) { Set_Brush_Style(s, Qt::CrossPattern); }},
    {Code::K2D_FILL_DIAGONAL_CROSS, 0, {},
     [](Drawing_Surface& s, const int*) { Set_Brush_Style(s, Qt::DiagCrossPattern); }},
    // 2D_FLOOD: the brush takes the colour and keeps it; events run afterwards.
    {Code::K2D_FLOOD, 5, {Any, Any, Colour, Colour, Colour}, [](Drawing_Surface& s, const int* v) {
         // Flood_Fill gets only the surface and the point v[0], v[1], so the colour in v[2] to
         // v[4] must be in the brush first.
         s.Brush.setColor(QColor(v[2], v[3], v[4]));
         Flood_Fill(s, {v[0], v[1]});
     }, true},
};

// Makes one handler per table row: the row number is a template argument, because the handler
// itself receives only the run.
template <std::size_t I> void Statement_Drawing(Run_State& run) { Run_Drawing_Statement(run, Drawing_Statements[I]); }

// CLS and 2D_CLEAR: the print position goes back to the top left; a window's
// surface takes its background colour, a PICTURE is painted white.
void Statement_Cls(Run_State& run) {
    Drawing_Target target;
    if (!Checked_2D_Target(run, target)) return;
    // Only after the check, so a refused target leaves the print position alone.
    run.Print.Print_X = 0;
    run.Print.Print_Y = 0;
    if (target.Is_Window) {
        target.Surface->Clear();
        Show_Drawing(target);
    } else if (Object_Component* picture = Component_Of(run, run.Windows->Objects.Target_2D)) {
        Paint_Picture_Columns(*picture, Qt::white);
    }
}

// Expands the row numbers into one binding each and adds two for CLS and 2D_CLEAR, which share a
// handler: 24 rows give 26 bindings. A new row in the table is bound without any change here.
template <std::size_t... I> constexpr auto Bind_All(std::index_sequence<I...>) {
    return std::array<Handler_Binding, sizeof...(I) + 2>{
        Handler_Binding{Drawing_Statements[I].Code, Statement_Drawing<I>}...,
        Handler_Binding{Code::CLS, Statement_Cls}, Handler_Binding{Code::K2D_CLEAR, Statement_Cls}};
}

constexpr auto Bindings = Bind_All(std::make_index_sequence<std::size(Drawing_Statements)>());

} // namespace

// The span points at a static array, so it stays valid for the whole run.
std::span<const Handler_Binding> Drawing_Statement_Handlers() { return Bindings; }

} // namespace kestrilon
