// The texts of objects: CAPTION, TEXT, HINT and HINT_HIDE, SECRET_ON and
// SECRET_OFF, the caret and the selection, the settings of the file
// dialogs; MESSAGE and APPLICATION_TITLE, which name no object.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QTextBlock>
#include <algorithm>

#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "platform/shared/qstring_cp1252.h"
#include "core/statements/statement_values.h"
#include "windows/shell/form_window.h"
#include "windows/objects/property_statements.h"
#include "windows/objects/window_state.h"

namespace kestrilon {
namespace {

using namespace Kind;

constexpr Kind_Set Caption_Kinds{Button,   Alpha,     Form,  Check,           Option,
                                 Sub_Menu, Container, Panel, Container_Option};
constexpr Kind_Set Editable_Kinds{Edit, Memo, Combo};
constexpr Kind_Set Caret_Kinds{Edit, Memo, Combo, Spin};
constexpr Kind_Set Dialog_Kinds{Open_Dialog, Save_Dialog};

constexpr Property_Rule Text_Rule(Kind_Set kinds) {
    return {.Acts_On = kinds,
            .Refused = kinds.Complement(),
            .Form0_Acts = false,
            .Argument_Count = 1,
            .Arguments = {Text_Argument()}};
}

void Set_Caption(Run_State& run, const Property_Call& call) {
    const QString caption = Cp1252_To_QString(call.Text);
    if (call.Kind == Sub_Menu) {
        if (Object_Component* entry = Component_Of(run, call.Number); entry && entry->Action) {
            entry->Action->setText(caption);
            entry->Action->setSeparator(call.Text == "-"); // a "-" entry is a separator line
        }
        return;
    }
    QWidget* widget = Property_Widget(run, call.Number);
    if (call.Kind == Form) {
        if (widget) widget->setWindowTitle(caption);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setTextFormat(Qt::PlainText); // a caption is never markup
        label->setText(caption);
    } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        box->setTitle(caption);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(caption);
    }
}

// The line edit that holds the text of an EDIT, a COMBO or a SPIN.
QLineEdit* Line_Edit_Of(QWidget* widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit;
    if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->lineEdit();
    return widget ? widget->findChild<QLineEdit*>() : nullptr;
}

// A memo's text counts a line break as two characters (CR LF); the editor
// inside counts one. The editor position of a position in the program's count.
int Memo_Position(const QPlainTextEdit& memo, int position) {
    const QTextDocument& document = *memo.document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int length = block.length() - 1; // without the block's break
        if (position <= length || !block.next().isValid())
            return block.position() + std::min(position, length);
        position -= length + 2;
        if (position < 0) return block.position() + length; // between CR and LF
    }
    return 0;
}

void Select_Memo_Text(QPlainTextEdit& memo, int start, int length) {
    QTextCursor cursor = memo.textCursor();
    cursor.setPosition(Memo_Position(memo, start));
    cursor.setPosition(Memo_Position(memo, start + length), QTextCursor::KeepAnchor);
    memo.setTextCursor(cursor);
}

// Asterisks for the characters of a secret edit field, whatever the style.
class Asterisk_Style : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_LineEdit_PasswordCharacter) return '*';
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

void Set_Secret(Run_State& run, bool secret) {
    Property_Call call;
    if (!Property_Applies(run, Only({Edit}), call)) return;
    auto* edit = qobject_cast<QLineEdit*>(Property_Widget(run, call.Number));
    if (!edit) return;
    if (secret) {
        static QProxyStyle* const style = new Asterisk_Style; // shared, for the whole process
        if (edit->style() != style) edit->setStyle(style);
    }
    edit->setEchoMode(secret ? QLineEdit::Password : QLineEdit::Normal);
}

Object_Component* Dialog_Of(Run_State& run, Property_Call& call) {
    if (!Property_Applies(run, Text_Rule(Dialog_Kinds), call)) return nullptr;
    return Component_Of(run, call.Number);
}

} // namespace

void Statement_Caption(Run_State& run) {
    static constexpr Property_Rule rule{.Acts_On = Caption_Kinds,
                                        .Refused = Caption_Kinds.Complement(),
                                        .Argument_Count = 1,
                                        .Arguments = {Text_Argument()}};
    Property_Call call;
    if (!Property_Applies(run, rule, call)) return;
    if (call.Number != 0) {
        Set_Caption(run, call);
        return;
    }
    Form0_Window(run).setWindowTitle(Cp1252_To_QString(call.Text));
    if (!run.Stand_Alone) Send_To_Editor(run, "-3/" + call.Text);
}

void Statement_Text(Run_State& run) {
    Property_Call call;
    if (!Property_Applies(run, Text_Rule(Editable_Kinds), call)) return;
    QWidget* widget = Property_Widget(run, call.Number);
    QString text = Cp1252_To_QString(call.Text);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
        memo->setPlainText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        combo->setEditText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(text);
    }
}

void Statement_Hint(Run_State& run) {
    static constexpr Property_Rule rule{.Acts_On = Kinds::Visual,
                                        .Refused = Property_Kinds::Windowless,
                                        .Argument_Count = 1,
                                        .Arguments = {Text_Argument()}};
    Property_Call call;
    if (!Property_Applies(run, rule, call)) return;
    if (QWidget* widget = Property_Widget(run, call.Number)) widget->setToolTip(Cp1252_To_QString(call.Text));
}

void Statement_Hint_Hide(Run_State& run) {
    static constexpr Property_Rule rule{.Acts_On = Kinds::Visual, .Refused = Property_Kinds::Windowless};
    Property_Call call;
    if (!Property_Applies(run, rule, call)) return;
    if (QWidget* widget = Property_Widget(run, call.Number)) widget->setToolTip(QString());
}

void Statement_Secret_On(Run_State& run) {
    Set_Secret(run, true);
}
void Statement_Secret_Off(Run_State& run) {
    Set_Secret(run, false);
}

// The caret goes after p characters and nothing stays selected.
void Statement_Caret_Position(Run_State& run) {
    static constexpr Property_Rule rule{.Acts_On = Caret_Kinds,
                                        .Refused = Caret_Kinds.Complement(),
                                        .Form0_Acts = false,
                                        .Argument_Count = 1,
                                        .Arguments = {Number_Argument(Value_Test::Not_Negative)}};
    Property_Call call;
    if (!Property_Applies(run, rule, call)) return;
    QWidget* widget = Property_Widget(run, call.Number);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
        Select_Memo_Text(*memo, call.Values[0], 0);
    else if (QLineEdit* edit = Line_Edit_Of(widget))
        edit->setCursorPosition(std::min(call.Values[0], static_cast<int>(edit->text().size())));
}

// SELECT_TEXT n, s, l: l characters from character s (1-based).
void Statement_Select_Text(Run_State& run) {
    static constexpr Property_Rule rule{
        .Acts_On = Caret_Kinds,
        .Refused = Caret_Kinds.Complement(),
        .Form0_Acts = false,
        .Argument_Count = 2,
        .Arguments = {Number_Argument(Value_Test::Positive), Number_Argument(Value_Test::Positive)}};
    Property_Call call;
    if (!Property_Applies(run, rule, call)) return;
    QWidget* widget = Property_Widget(run, call.Number);
    const int start = std::max(call.Values[0] - 1, 0); // 0.5 passes the test and rounds to 0
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
        // no selection reaches past twice the characters (every one a line break)
        const int most = 2 * memo->document()->characterCount();
        Select_Memo_Text(*memo, std::min(start, most), std::min(call.Values[1], most));
    } else if (QLineEdit* edit = Line_Edit_Of(widget)) {
        const int size = static_cast<int>(edit->text().size());
        edit->setSelection(std::min(start, size), std::min(call.Values[1], size));
    }
}

// The filter in the platform's form: descriptions and patterns alternating,
// separated by vertical bars; FILE_NAME$ reads it when it shows the dialog.
void Statement_Filter(Run_State& run) {
    Property_Call call;
    if (Object_Component* dialog = Dialog_Of(run, call)) dialog->Dialog_Filter = call.Text;
}

void Statement_Dir_Dialog(Run_State& run) {
    Property_Call call;
    if (Object_Component* dialog = Dialog_Of(run, call)) dialog->Dialog_Folder = call.Text;
}

void Statement_Message(Run_State& run) {
    std::string text;
    if (!String_Value(run, run.Argument_1, text)) {
        Raise_Error(run, Error::Not_Correct_String_Expression);
        return;
    }
    run.Host->Show_Message_Box(Message_Box_Kind::Information, text, false);
}

// The application's name beside its windows' titles (task bar, window list).
void Statement_Application_Title(Run_State& run) {
    std::string text;
    if (!String_Value(run, run.Argument_1, text)) {
        Raise_Error(run, Error::Not_Correct_String_Expression);
        return;
    }
    if (qGuiApp) QGuiApplication::setApplicationDisplayName(Cp1252_To_QString(text));
}

} // namespace kestrilon
