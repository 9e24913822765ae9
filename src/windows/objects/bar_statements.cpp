// MIN, MAX, POSITION, VERTICAL and HORIZONTAL on the bar controls, and the
// BAR_ statements that choose the scroll bars of a memo or a grid.
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSlider>
#include <QSpinBox>
#include <algorithm>

#include "core/run/run_state.h"
#include "core/statements/statement_codes.h"
#include "windows/objects/window_state.h"
#include "windows/objects/property_statements.h"

namespace kestrilon {
namespace {

using namespace Kind;

constexpr Kind_Set Range_Kinds{Track_Bar, Scroll_Bar, Progress_Bar, Spin};
constexpr Property_Rule Range_Rule{.Acts_On = Range_Kinds,
                                   .Refused = Range_Kinds.Complement(),
                                   .Form0_Acts = false,
                                   .Argument_Count = 1,
                                   .Arguments = {Number_Argument()}};

enum class Range_Part { Lowest, Highest, Position };

// A progress bar given a value outside its range keeps its old one; the
// language's bars take the nearest value of the range instead.
void Set_Progress(QProgressBar& bar, Range_Part part, int value, int previous_value) {
    if (part == Range_Part::Lowest) bar.setMinimum(value);
    if (part == Range_Part::Highest) bar.setMaximum(value);
    if (part != Range_Part::Position) value = previous_value;
    bar.setValue(std::clamp(value, bar.minimum(), bar.maximum()));
}

void Set_Range_Part(Run_State& run, Range_Part part) {
    Property_Call call;
    if (!Property_Applies(run, Range_Rule, call)) return;
    QWidget* widget = Property_Widget(run, call.Number);
    const int value = call.Values[0];
    if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
        if (part == Range_Part::Lowest) slider->setMinimum(value);
        if (part == Range_Part::Highest) slider->setMaximum(value);
        if (part == Range_Part::Position) slider->setValue(value);
    } else if (auto* bar = qobject_cast<QProgressBar*>(widget)) {
        Set_Progress(*bar, part, value, bar->value());
    } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
        if (part == Range_Part::Lowest) spin->setMinimum(value);
        if (part == Range_Part::Highest) spin->setMaximum(value);
        if (part == Range_Part::Position) spin->setValue(value);
    }
}

// A bar turned on its side keeps its look: its width and height are
// exchanged when the orientation changes. A vertical track bar has its
// lowest value at the top, as a scroll bar has.
void Set_Orientation(Run_State& run, Qt::Orientation orientation) {
    static constexpr Kind_Set kinds{Track_Bar, Scroll_Bar, Progress_Bar};
    Property_Call call;
    if (!Property_Applies(run, Only(kinds), call)) return;
    QWidget* widget = Property_Widget(run, call.Number);
    auto* slider = qobject_cast<QAbstractSlider*>(widget);
    auto* bar = qobject_cast<QProgressBar*>(widget);
    if (!slider && !bar) return;
    const Qt::Orientation current = slider ? slider->orientation() : bar->orientation();
    if (current == orientation) return;
    widget->resize(widget->height(), widget->width());
    if (slider) {
        slider->setOrientation(orientation);
        if (qobject_cast<QSlider*>(slider)) slider->setInvertedAppearance(orientation == Qt::Vertical);
    } else {
        bar->setOrientation(orientation);
    }
}

struct Scroll_Bar_Statement {
    int Code;
    bool Vertical, Horizontal;
};

constexpr Scroll_Bar_Statement Scroll_Bar_Statements[] = {
    {Code::BAR_BOTH, true, true},
    {Code::BAR_NONE, false, false},
    {Code::BAR_VERTICAL, true, false},
    {Code::BAR_HORIZONTAL, false, true},
};

} // namespace

void Statement_Min(Run_State& run) {
    Set_Range_Part(run, Range_Part::Lowest);
}
void Statement_Max(Run_State& run) {
    Set_Range_Part(run, Range_Part::Highest);
}
void Statement_Position(Run_State& run) {
    Set_Range_Part(run, Range_Part::Position);
}
void Statement_Vertical(Run_State& run) {
    Set_Orientation(run, Qt::Vertical);
}
void Statement_Horizontal(Run_State& run) {
    Set_Orientation(run, Qt::Horizontal);
}

// A memo shows the bars it is given at all times; a grid shows them when its
// cells do not fit.
void Statement_Scroll_Bars(Run_State& run) {
    static constexpr Kind_Set kinds{Memo, Grid};
    const Scroll_Bar_Statement* row =
        std::find_if(std::begin(Scroll_Bar_Statements), std::end(Scroll_Bar_Statements),
                     [&run](const auto& entry) { return entry.Code == run.Statement_Code; });
    Property_Call call;
    if (!Property_Applies(run, Only(kinds), call)) return;
    auto* area = qobject_cast<QAbstractScrollArea*>(Property_Widget(run, call.Number));
    if (!area || row == std::end(Scroll_Bar_Statements)) return;
    const Qt::ScrollBarPolicy shown = call.Kind == Memo ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded;
    area->setVerticalScrollBarPolicy(row->Vertical ? shown : Qt::ScrollBarAlwaysOff);
    area->setHorizontalScrollBarPolicy(row->Horizontal ? shown : Qt::ScrollBarAlwaysOff);
}

} // namespace kestrilon
