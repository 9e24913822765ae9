// The nine CURSOR_ statements: the mouse cursor shown over an object.
#include <QCursor>
#include <QLineEdit>
#include <algorithm>

#include "core/run/run_state.h"
#include "core/statements/statement_codes.h"
#include "windows/objects/window_state.h"
#include "windows/objects/property_statements.h"

namespace kestrilon {
namespace {

using namespace Kind;

constexpr Qt::CursorShape Default_Shape = Qt::BitmapCursor; // stands for "the component's own"

struct Cursor_Statement {
    int Code;
    Qt::CursorShape Shape;
};

constexpr Cursor_Statement Cursor_Statements[] = {
    {Code::CURSOR_ARROW, Qt::ArrowCursor},
    {Code::CURSOR_BEAM, Qt::IBeamCursor},
    {Code::CURSOR_CROSS, Qt::CrossCursor},
    {Code::CURSOR_HELP, Qt::WhatsThisCursor},
    {Code::CURSOR_HOURGLASS, Qt::WaitCursor},
    {Code::CURSOR_NOPARKING, Qt::ForbiddenCursor},
    {Code::CURSOR_POINT, Qt::PointingHandCursor},
    {Code::CURSOR_HIDE, Qt::BlankCursor},
    {Code::CURSOR_DEFAULT, Default_Shape},
};

// The parts of a control that show a cursor of their own: the control and
// the widgets inside it that take the user's input (a memo's page, a
// combo's field ...), which would otherwise keep theirs.
std::vector<QWidget*> Cursor_Parts(Run_State& run, int n, QWidget& widget) {
    std::vector<QWidget*> parts{&widget};
    if (Object_Component* component = Component_Of(run, n))
        for (const QPointer<QObject>& part : component->Input_Parts)
            if (auto* part_widget = qobject_cast<QWidget*>(part.data());
                part_widget && part_widget != &widget)
                parts.push_back(part_widget);
    return parts;
}

// The component's own cursor: the text beam over an EDIT, a MEMO and a COMBO
// and over the typing field of any other control, the window system's
// default elsewhere.
void Default_Cursor(QWidget& part, int kind) {
    if (Kind_Set{Edit, Memo, Combo}.Has(kind) || qobject_cast<QLineEdit*>(&part))
        part.setCursor(Qt::IBeamCursor);
    else
        part.unsetCursor();
}

} // namespace

void Statement_Cursor(Run_State& run) {
    static constexpr Property_Rule rule{.Acts_On = Kinds::Visual, .Refused = Property_Kinds::Windowless};
    const int code = run.Statement_Code;
    const auto* row = std::find_if(std::begin(Cursor_Statements), std::end(Cursor_Statements),
                                   [code](const Cursor_Statement& entry) { return entry.Code == code; });
    Property_Call call;
    if (!Property_Applies(run, rule, call) || row == std::end(Cursor_Statements)) return;
    QWidget* widget = Property_Widget(run, call.Number);
    if (!widget) return;
    for (QWidget* part : Cursor_Parts(run, call.Number, *widget)) {
        if (row->Shape == Default_Shape)
            Default_Cursor(*part, call.Kind);
        else
            part->setCursor(row->Shape);
    }
}

} // namespace kestrilon
