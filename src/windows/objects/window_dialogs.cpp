/*
 * Shows the modal dialogs of a window run and hands addresses to the desktop. Text arrives in code
 * page 1252 and becomes Qt strings for display; typed text and chosen file names are converted
 * back. Message, input and file dialogs run through one helper that marks a dialog as showing on
 * the host. The input and file functions change the caller's string only when the dialog is
 * accepted.
 */
#include "windows/objects/window_dialogs.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

#include "core/start/interpreter_host.h"
#include "platform/shared/qstring_cp1252.h"

namespace kestrilon {
namespace {

// The marker has to live until exec returns, because exec handles events in a nested loop while
// the dialog is up.
int Run_Dialog(QDialog& dialog, Interpreter_Host& host) {
    const Interpreter_Host::Dialog_Showing showing(host);
    return dialog.exec();
}

} // namespace

// Returns 1 for OK or Yes, 2 for No and 0 for any other result. The caller's yes_no counts only
// for the kinds that do not set it themselves: Fault has just OK, Question has Yes and No.
int Show_Window_Box(Window_Box box, const std::string& text, Interpreter_Host& host, bool yes_no) {
    QMessageBox::Icon icon = QMessageBox::Information;
    QString title = QStringLiteral("Information");
    switch (box) {
    case Window_Box::Fault: icon = QMessageBox::Critical; title = QStringLiteral("KESTRILON"); yes_no = false; break;
    case Window_Box::Question: icon = QMessageBox::Warning; title = QStringLiteral("KESTRILON"); yes_no = true; break;
    case Window_Box::Confirmation: icon = QMessageBox::Question; title = QStringLiteral("Confirm"); break;
    case Window_Box::Error: icon = QMessageBox::Critical; title = QStringLiteral("Error"); break;
    case Window_Box::Information: break;
    case Window_Box::Warning: icon = QMessageBox::Warning; title = QStringLiteral("Warning"); break;
    }
    QMessageBox message(icon, title, Cp1252_To_QString(text),
                        yes_no ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    const int pressed = Run_Dialog(message, host);
    if (pressed == QMessageBox::Ok || pressed == QMessageBox::Yes) return 1;
    return pressed == QMessageBox::No ? 2 : 0;
}

bool Ask_Input_Text_In_Dialog(const std::string& caption, const std::string& prompt, std::string& text,
                              Interpreter_Host& host) {
    QInputDialog dialog;
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(Cp1252_To_QString(caption));
    dialog.setLabelText(Cp1252_To_QString(prompt));
    dialog.setTextValue(Cp1252_To_QString(text));
    if (Run_Dialog(dialog, host) != QDialog::Accepted) return false;
    text = QString_To_Cp1252(dialog.textValue());
    return true;
}

QStringList File_Dialog_Filters(const std::string& filter) {
    const QStringList parts = Cp1252_To_QString(filter).split(QLatin1Char('|'));
    QStringList filters;
    // "Docs|*.txt; *.md|Rest" splits into three parts: the first pair gives "Docs (*.txt *.md)",
    // while "Rest" has no partner and is dropped. An empty filter is one empty part and gives no
    // name filters.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& written : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString pattern = written.trimmed();
            if (!pattern.isEmpty()) patterns << (pattern == QStringLiteral("*.*") ? QStringLiteral("*") : pattern);
        }
        if (patterns.isEmpty()) continue;
        const QString description = parts[i].trimmed();
        const QString list = patterns.join(QLatin1Char(' '));
        // Qt takes the patterns from the parentheses at the end, so they are added even when the
        // description already names them.
        filters << (description.isEmpty() ? list : description) + QStringLiteral(" (") + list + QLatin1Char(')');
    }
    return filters;
}bool Ask_File_Name_In_Dialog(bool save, const std::string& filter, const std::string& folder, std::string& name,
                             Interpreter_Host& host) {
    QFileDialog dialog;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = File_Dialog_Filters(filter);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (!folder.empty()) dialog.setDirectory(Cp1252_To_QString(folder));
    // Counted as open, as every dialog of the program: a termination signal
    // closes it and ends the run.
    if (Run_Dialog(dialog, host) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    name = QString_To_Cp1252(dialog.selectedFiles().first());
    return true;
}

bool Open_Url_On_Desktop(const std::string& address) {
    const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(address), QUrl::StrictMode);
    return url.isValid() && QDesktopServices::openUrl(url);
}

} // namespace kestrilon
