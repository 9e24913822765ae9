/*
 * Gives a program the texts of its user-interface objects: the caption, the content, the selected
 * part, and the name picked in a file dialog. The first three pass a lambda to Object_Text, which
 * checks the object, lets the lambda fetch a QString from the control and converts it to the
 * program's Cp1252 bytes. A lambda returns false when it finds no control of a class it knows, and
 * Object_Text turns that into a failure. The file dialog goes its own way, through run.Host.
 */
#include "windows/functions/functions_object_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include "core/run/run_state.h"
#include "platform/shared/qstring_cp1252.h"
#include "windows/objects/window_state.h"
#include "core/values/function_rules_messages.h"
#include "windows/functions/object_function_check.h"

namespace kestrilon {
namespace {

using namespace Kind;

constexpr Kind_Set Caption_Kinds =
    Served({Button, Alpha, Form, Check, Option, Sub_Menu, Container, Panel, Container_Option});
constexpr Kind_Set Text_Kinds = Served({Edit, Memo, Combo, Spin});
constexpr Kind_Set Dialog_Kinds = Served({Open_Dialog, Save_Dialog});

// Runs the object check, then read gives the text; an object with no
// control to read fails as a kind the function does not serve.
template <class Read>
bool Object_Text(Run_State& run, const Function_Value* a, Kind_Set served, Function_Result& result,
                 Read read) {
    Served_Object object;
    if (!Check_Object(run, a[0].Integer, served, object, result)) return false;
    QString text;
    if (!read(object, text)) {
        result.Failure = &Object_Kind_Message;
        return false;
    }
    result.Text = QString_To_Cp1252(text);
    return true;
}

// A memo's lines end with CR LF in the program's texts.
QString With_Crlf(QString text) {
    // QPlainTextEdit separates lines with a lone LF, so no CR is doubled: two lines of one letter
    // grow from 3 characters to 4.
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// The text field inside a spin box.
QLineEdit* Spin_Field(QSpinBox* spin) {
    // QSpinBox keeps its lineEdit() protected, so the field is looked up among its children; the
    // result is null if there is none.
    return spin->findChild<QLineEdit*>();
}

} // namespace

bool Function_Caption(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Object_Text(run, a, Caption_Kinds, result, [](const Served_Object& object, QString& text) {
        // The action is tried first, then the window title by kind, then the control by class. A
        // form without a widget reads as an empty caption, but elsewhere a missing widget fails,
        // since qobject_cast of null is null. An & that marks a shortcut letter stays in the text
        // of a button or menu entry.
        if (object.Component && object.Component->Action)
            text = object.Component->Action->text();
        else if (object.Kind == Form0 || object.Kind == Form)
            text = object.Widget ? object.Widget->windowTitle() : QString();
        else if (auto* button = qobject_cast<QAbstractButton*>(object.Widget))
            text = button->text();
        else if (auto* label = qobject_cast<QLabel*>(object.Widget))
            text = label->text();
        else if (auto* group = qobject_cast<QGroupBox*>(object.Widget))
            text = group->title();
        else
            return false;
        return true;
    });
}

bool Function_Text(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Object_Text(run, a, Text_Kinds, result, [](const Served_Object& object, QString& text) {
        // For a combo box this is the content of its field if it can be edited, else the chosen
        // item. A spin box gives its text as displayed, with any prefix or suffix, not the bare
        // number.
        if (auto* edit = qobject_cast<QLineEdit*>(object.Widget))
            text = edit->text();
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(object.Widget))
            text = With_Crlf(memo->toPlainText());
        else if (auto* combo = qobject_cast<QComboBox*>(object.Widget))
            text = combo->currentText();
        else if (auto* spin = qobject_cast<QSpinBox*>(object.Widget))
            text = spin->text();
        else
            return false;
        return true;
    });
}

bool Function_Select_Read(Run_State& run, const Function_Value* a, Function_Result& result) {
    return Object_Text(run, a, Text_Kinds, result, [](const Served_Object& object, QString& text) {
        if (auto* memo = qobject_cast<QPlainTextEdit*>(object.Widget)) {
            // The cursor's selectedText() would separate paragraphs with a Unicode separator
            // instead of LF, which With_Crlf would not find; going through the selection's plain
            // text gives the LF it needs.
            text = With_Crlf(memo->textCursor().selection().toPlainText());
            return true;
        }
        QLineEdit* field = nullptr; // a combo box without a text field has nothing selected
        if (auto* edit = qobject_cast<QLineEdit*>(object.Widget))
            field = edit;
        else if (auto* combo = qobject_cast<QComboBox*>(object.Widget))
            field = combo->lineEdit();
        else if (auto* spin = qobject_cast<QSpinBox*>(object.Widget))
            field = Spin_Field(spin);
        else
            return false;
        // Without a field the text stays empty and the call still succeeds.
        if (field) text = field->selectedText();
        return true;
    });
}

bool Function_File_Name(Run_State& run, const Function_Value* a, Function_Result& result) {
    Served_Object object;
    if (!Check_Object(run, a[0].Integer, Dialog_Kinds, object, result)) return false;
    if (!object.Component) {
        result.Failure = &Object_Kind_Message;
        return false;
    }
    // Copies: the dialog lets window events through while it is shown.
    const std::string filter = object.Component->Dialog_Filter, folder = object.Component->Dialog_Folder;
    std::string name;
    // The kind is read before the call, and neither object nor its component is used after it,
    // because event routines may have changed them while the dialog was open.
    const bool chosen = run.Host->Ask_File_Name(object.Kind == Save_Dialog, filter, folder, name);
    result.Text = chosen ? name : "_";
    return true;
}

} // namespace kestrilon
