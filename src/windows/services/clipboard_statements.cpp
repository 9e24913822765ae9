// The clipboard: the selected text of a MEMO, the pictures of PICTURE and
// IMAGE objects, and texts of the program (CLIPBOARD_STRING_COPY; the system
// variable CLIPBOARD_STRING_PASTE$ reads them back).
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPlainTextEdit>
#include <string>

#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "core/run/statement_fault.h"
#include "platform/shared/qstring_cp1252.h"
#include "core/statements/statement_handlers.h"
#include "core/statements/statement_values.h"
#include "windows/shell/form_window.h"
#include "windows/objects/object_checks.h"
#include "windows/objects/window_state.h"

namespace kestrilon {
namespace {

enum class Clipboard_Action { Copy, Cut, Paste };

// QGuiApplication::clipboard() needs a GUI application. With a plain QCoreApplication, or none at
// all, the cast gives null and the statement ends in a fault instead.
QClipboard& System_Clipboard() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        Raise_Fault("The clipboard is not available without a window system");
    return *QGuiApplication::clipboard();
}

// The picture on the clipboard, null when it holds none (text only).
QImage Clipboard_Picture() {
    const QMimeData* data = System_Clipboard().mimeData();
    if (!data || !data->hasImage()) return {};
    return qvariant_cast<QImage>(data->imageData());
}

// The editor works on its own selection: with nothing selected, copy and cut leave the clipboard
// as it was.
void Memo_Action(QPlainTextEdit& memo, Clipboard_Action action) {
    System_Clipboard(); // the editor's own copy needs it too
    switch (action) {
    case Clipboard_Action::Copy: memo.copy(); break;
    case Clipboard_Action::Cut: memo.cut(); break;
    case Clipboard_Action::Paste: memo.paste(); break;
    }
}

// PICTURE: its surface; IMAGE: its 24-bit bitmap.
void Picture_Action(Object_Component& component, bool image_object, Clipboard_Action action) {
    // A reference, so the move at the end replaces the picture held by the component itself.
    QImage& picture = image_object ? component.Bitmap : component.Surface.Image();
    if (action == Clipboard_Action::Copy) {
        System_Clipboard().setImage(picture);
        return;
    }
    const QImage pasted = Clipboard_Picture();
    // A clipboard without a picture leaves the object unchanged and raises no error.
    if (pasted.isNull()) return;
    // Converted into a local first, so a failed conversion leaves the old picture whole. The
    // pasted picture replaces the old one entirely, size included.
    QImage converted = pasted.convertToFormat(image_object ? QImage::Format_RGB888 : QImage::Format_RGB32);
    if (converted.isNull()) Raise_Fault("CLIPBOARD_PASTE: no memory for the picture");
    picture = std::move(converted);
    if (component.Client) component.Client->update();
}

// CLIPBOARD_COPY, CLIPBOARD_CUT, CLIPBOARD_PASTE n: the object checks (46,
// 47, 51), then the kind (50).
void Object_Clipboard_Statement(Run_State& run, Clipboard_Action action) {
    int n = 0;
    if (!Defined_Object_Argument(run, run.Argument_1, n)) return;
    const int kind = Kind_Of(run, n);
    Object_Component* component = Component_Of(run, n);
    const bool picture = kind == Kind::Picture || kind == Kind::Image;
    // A MEMO takes all three actions, a PICTURE or an IMAGE only copy and paste: CLIPBOARD_CUT on
    // a PICTURE raises the kind error. An object without a component gets the same error, so
    // component is not null below.
    if (!component || !(kind == Kind::Memo || (picture && action != Clipboard_Action::Cut))) {
        Raise_Error(run, Error::Command_Not_For_Object_Kind);
        return;
    }
    if (kind == Kind::Memo) {
        auto* memo = qobject_cast<QPlainTextEdit*>(component->Widget.data());
        // The kind has already been accepted, so a widget of another class is an inner
        // inconsistency: a fault, not an error of the object kind.
        if (!memo) Raise_Fault("The MEMO " + std::to_string(n) + " has no text area");
        Memo_Action(*memo, action);
        return;
    }
    Picture_Action(*component, kind == Kind::Image, action);
}

void Statement_Clipboard_Copy(Run_State& run) { Object_Clipboard_Statement(run, Clipboard_Action::Copy); }
void Statement_Clipboard_Cut(Run_State& run) { Object_Clipboard_Statement(run, Clipboard_Action::Cut); }
void Statement_Clipboard_Paste(Run_State& run) { Object_Clipboard_Statement(run, Clipboard_Action::Paste); }

// The argument is evaluated before the clipboard is asked for, so a bad string expression raises
// its own error even where there is no window system. The program's Windows-1252 bytes become
// Unicode for the clipboard.
void Statement_Clipboard_String_Copy(Run_State& run) {
    std::string text;
    if (!String_Value(run, run.Argument_1, text)) {
        Raise_Error(run, Error::Not_Correct_String_Expression);
        return;
    }
    System_Clipboard().setText(Cp1252_To_QString(text));
}

// Ties each statement code to its handler; a new clipboard statement needs its entry here.
constexpr Handler_Binding Bindings[] = {
    {Code::CLIPBOARD_COPY, Statement_Clipboard_Copy},
    {Code::CLIPBOARD_CUT, Statement_Clipboard_Cut},
    {Code::CLIPBOARD_PASTE, Statement_Clipboard_Paste},
    {Code::CLIPBOARD_STRING_COPY, Statement_Clipboard_String_Copy},
};

} // namespace

// The span only points at Bindings, which has static storage and so outlives each caller.
std::span<const Handler_Binding> Clipboard_Statement_Handlers() { return Bindings; }

} // namespace kestrilon
