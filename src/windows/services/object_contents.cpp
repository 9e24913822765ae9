/*
 * Reads, replaces and extends the lines of a list-like object. A DLIST keeps its lines in the
 * component as they are; for the others the widget's class decides the branch, and texts are
 * converted between Windows-1252 and Qt strings on the way in and out. An object that fits no
 * branch gives no lines and ignores those set or added.
 */
#include "windows/services/object_contents.h"

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStringList>

#include "core/program/program_loader.h"
#include "platform/shared/qstring_cp1252.h"
#include "windows/objects/object_component.h"
#include "windows/objects/object_kinds.h"

namespace kestrilon {
namespace {

QStringList To_QStrings(const std::vector<std::string>& lines) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines)
        list.append(Cp1252_To_QString(line));
    return list;
}

std::vector<std::string> From_QStrings(const QStringList& list) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(list.size()));
    for (const QString& line : list)
        lines.push_back(QString_To_Cp1252(line));
    return lines;
}

// An empty memo has no line; otherwise each paragraph is one.
QStringList Memo_Lines(const QPlainTextEdit& memo) {
    const QString text = memo.toPlainText();
    // Splitting an empty text would give one empty part, and adding "a" to an empty memo would
    // then leave a blank line above it.
    if (text.isEmpty()) return {};
    return text.split(QLatin1Char('\n'));
}

// The items change, the text typed in the combo stays; changing the items
// is not a change of the user's text.
void Replace_Combo_Items(QComboBox& combo, const QStringList& items, bool keep_old) {
    // Blocks the combo's signals until the function returns, which covers the restoring of the
    // text too.
    const QSignalBlocker quiet(combo);
    // Read before the items change: clear() empties the edit field, and adding items to an empty
    // combo selects the first one. With "x" typed and the new items "a" and "b", the field would
    // otherwise show "a".
    const QString typed = combo.currentText();
    if (!keep_old) combo.clear();
    combo.addItems(items);
    combo.setEditText(typed);
}

} // namespace

std::vector<std::string> Split_Content_Lines(std::string_view bytes) { return Split_Line_Ends(bytes); }

std::vector<std::string> Object_Lines(const Object_Component& component) {
    if (component.Kind == Kind::Dlist) return component.Lines;
    QWidget* widget = component.Widget;
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget))
        return From_QStrings(Memo_Lines(*memo));
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items.append(combo->itemText(i));
        return From_QStrings(items);
    }
    if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items.append(list->item(i)->text());
        return From_QStrings(items);
    }
    return {};
}

void Set_Object_Lines(Object_Component& component, const std::vector<std::string>& lines) {
    if (component.Kind == Kind::Dlist) {
        component.Lines = lines;
        return;
    }
    QWidget* widget = component.Widget;
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
        // Line feeds go between the lines, not after the last: "a" and "b" become "a\nb". A single
        // empty line gives an empty text, which Object_Lines reads back as no line.
        memo->setPlainText(To_QStrings(lines).join(QLatin1Char('\n')));
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        Replace_Combo_Items(*combo, To_QStrings(lines), false);
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        list->clear();
        list->addItems(To_QStrings(lines));
    }
}

void Add_Object_Lines(Object_Component& component, const std::vector<std::string>& lines) {
    if (component.Kind == Kind::Dlist) {
        // The lines passed in must not be component.Lines itself, as a vector cannot insert a
        // range of its own elements.
        component.Lines.insert(component.Lines.end(), lines.begin(), lines.end());
        return;
    }
    QWidget* widget = component.Widget;
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
        // The whole text is built anew. A memo holding "a\n" counts as "a" and an empty line, so
        // adding "b" gives "a\n\nb".
        QStringList all = Memo_Lines(*memo);
        all.append(To_QStrings(lines));
        memo->setPlainText(all.join(QLatin1Char('\n')));
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        Replace_Combo_Items(*combo, To_QStrings(lines), true);
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        list->addItems(To_QStrings(lines));
    }
}

} // namespace kestrilon
