/*
 * Gives a memo, a combo, a list widget and a plain vector of strings the same item operations.
 * Each operation finds out with qobject_cast which widget the component holds; the readers share
 * this choice through Read_List, while the writers spell it out. Texts change between Windows-1252
 * and QString at this border, and sorting and sorted insertion both rest on Text_Before.
 * Insert_Item searches a list marked Sorted by halves, so its items must already be in that order
 * when the flag is set.
 */
#include "windows/lists/list_items.h"

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

#include "platform/shared/qstring_cp1252.h"
#include "windows/objects/object_component.h"
#include "windows/objects/object_kinds.h"

namespace kestrilon {
namespace {

// "abc" comes before "ABD" because case is ignored at first; "Abc" and "abc" tie there, and the
// second comparison puts "Abc" first. Only identical texts are left equal.
bool Text_Before(const QString& a, const QString& b) {
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

// A list entry that sorts in the order of SORT.
class Sorting_Item : public QListWidgetItem {
  public:
    explicit Sorting_Item(const QString& text) : QListWidgetItem(text) {}
    // The widget's sortItems orders by this operator, so each item put into a list widget here
    // must be a Sorting_Item; a plain item would compare by Qt's own rule.
    bool operator<(const QListWidgetItem& other) const override { return Text_Before(text(), other.text()); }
};

QString Widget_Text(const std::string& text) {
    return Cp1252_To_QString(text);
}

// A text goes into a memo with its line breaks as the editor's own.
QString Memo_Text(const std::string& text) {
    QString lines = Cp1252_To_QString(text);
    // The pair CR LF must go first: replacing single CRs before it would turn each pair into two
    // line breaks.
    return lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
}

// A memo's lines are its blocks, but for the empty one after a final line
// break (the empty memo has no line).
int Memo_Count(const QPlainTextEdit& memo) {
    const QTextDocument& document = *memo.document();
    const int blocks = document.blockCount();
    // A block's length counts its separator, so an empty block has length 1. "a" with a final
    // break has two blocks and one line; "a", break, "b" has two of each; the empty memo has one
    // block and no line.
    return document.lastBlock().length() <= 1 ? blocks - 1 : blocks;
}

// Inserts lines before line index (0 .. count) as one edit: one change for
// the memo's change handler.
void Insert_Memo_Lines(QPlainTextEdit& memo, int index, const QStringList& lines) {
    QTextDocument& document = *memo.document();
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    const QString joined = lines.join(QChar('\n'));
    // After a final line break, the index Memo_Count gives is still that of the empty last block,
    // so an appended line goes into it and brings a break of its own. Without a final break the
    // index equals blockCount, and the break has to come before the text.
    if (index < document.blockCount()) {
        cursor.setPosition(document.findBlockByNumber(index).position());
        cursor.insertText(joined + QChar('\n'));
    } else { // after a last line that has no line break
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QChar('\n') + joined);
    }
    cursor.endEditBlock();
}

void Delete_Memo_Line(QPlainTextEdit& memo, int index) {
    QTextDocument& document = *memo.document();
    const QTextBlock line = document.findBlockByNumber(index);
    QTextCursor cursor(&document);
    cursor.setPosition(line.position());
    const QTextBlock next = line.next();
    // The selection runs to the start of the next line and so takes the line break along. The last
    // block has no next one; the 1 taken off is its separator, which is not text that can be
    // selected. Deleting "b" from "a", break, "b" leaves "a" with its break, which Memo_Count
    // counts as one line.
    cursor.setPosition(next.isValid() ? next.position() : line.position() + line.length() - 1,
                       QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

// Changes a combo's items as the program does, keeping what its edit field
// shows: adding the first item or removing the selected one does not pick
// another. Nothing the user would see as a change of text is signalled.
template <class Change> void Change_Combo_Items(QComboBox& combo, Change change) {
    const QSignalBlocker blocker(&combo);
    const QString text = combo.currentText();
    // The change is told which index was selected and returns the one to be selected afterwards,
    // -1 for none.
    const int keep = change(combo.currentIndex());
    if (combo.currentIndex() != keep) combo.setCurrentIndex(keep);
    // The text is put back last, because setCurrentIndex overwrites the edit field with the item's
    // text.
    if (combo.currentText() != text) combo.setEditText(text);
}

// Calls the one reader that fits the widget. A component with no widget, or with one of another
// type, is read from its Lines. Result cannot be deduced from the arguments, so callers name it.
template <class Result, class Memo_Read, class Combo_Read, class List_Read, class Lines_Read>
Result Read_List(const Object_Component& list, Memo_Read memo_read, Combo_Read combo_read,
                 List_Read list_read, Lines_Read lines_read) {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(list.Widget.data())) return memo_read(*memo);
    if (auto* combo = qobject_cast<QComboBox*>(list.Widget.data())) return combo_read(*combo);
    if (auto* widget = qobject_cast<QListWidget*>(list.Widget.data())) return list_read(*widget);
    return lines_read(list.Lines);
}

// Where a sorted list takes a text: after the items that do not come after it.
int Sorted_Place(const Object_Component& list, const QString& text) {
    // Search by halves, which holds only for items already in order. For "b" in a, b, b, c: middle
    // 2 does not come after it, so low becomes 3; middle 3 does, so high becomes 3, and the text
    // goes in at 3, behind its equals. An empty list gives 0.
    int low = 0, high = Item_Count(list);
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (Text_Before(text, Cp1252_To_QString(Item_Text(list, middle))))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

} // namespace

// Both texts become QStrings first, so that Qt folds the case of accented letters as well, as it
// does for the items of widgets.
bool Item_Before(const std::string& a, const std::string& b) {
    return Text_Before(Cp1252_To_QString(a), Cp1252_To_QString(b));
}

int Item_Count(const Object_Component& list) {
    return Read_List<int>(
        list, [](const QPlainTextEdit& memo) { return Memo_Count(memo); },
        [](const QComboBox& combo) { return combo.count(); },
        [](const QListWidget& widget) { return widget.count(); },
        [](const std::vector<std::string>& lines) { return static_cast<int>(lines.size()); });
}

// An index outside the list gives an empty text in all four cases: Qt answers with an invalid
// block or an empty string, and the other two branches test for it.
std::string Item_Text(const Object_Component& list, int index) {
    return Read_List<std::string>(
        list,
        [index](const QPlainTextEdit& memo) {
            return QString_To_Cp1252(memo.document()->findBlockByNumber(index).text());
        },
        [index](const QComboBox& combo) { return QString_To_Cp1252(combo.itemText(index)); },
        [index](const QListWidget& widget) {
            const QListWidgetItem* item = widget.item(index);
            return item ? QString_To_Cp1252(item->text()) : std::string();
        },
        [index](const std::vector<std::string>& lines) {
            return index >= 0 && index < static_cast<int>(lines.size())
                       ? lines[static_cast<std::size_t>(index)]
                       : std::string();
        });
}

int Selected_Item(const Object_Component& list) {
    if (auto* combo = qobject_cast<QComboBox*>(list.Widget.data())) return combo->currentIndex();
    if (auto* widget = qobject_cast<QListWidget*>(list.Widget.data())) {
        const QListWidgetItem* current = widget->currentItem();
        // The current item of a list widget need not be selected, so it counts only if it is;
        // otherwise the first selected item is taken.
        if (current && current->isSelected()) return widget->row(current);
        const QList<QListWidgetItem*> selected = widget->selectedItems();
        return selected.isEmpty() ? -1 : widget->row(selected.first());
    }
    return -1;
}

void Insert_Item(Object_Component& list, int index, const std::string& text) {
    if (list.Sorted) index = Sorted_Place(list, Widget_Text(text));
    if (auto* memo = qobject_cast<QPlainTextEdit*>(list.Widget.data())) {
        Insert_Memo_Lines(*memo, index, {Memo_Text(text)});
    } else if (auto* combo = qobject_cast<QComboBox*>(list.Widget.data())) {
        Change_Combo_Items(*combo, [&](int selected) {
            combo->insertItem(index, Widget_Text(text));
            // An item at or after the new place moves down by one: with item 2 selected, an
            // insertion at 2 makes it 3, and one at 3 leaves it at 2.
            return selected < 0 ? -1 : selected >= index ? selected + 1 : selected;
        });
    } else if (auto* widget = qobject_cast<QListWidget*>(list.Widget.data())) {
        // The widget owns the item from here on.
        widget->insertItem(index, new Sorting_Item(Widget_Text(text)));
    } else {
        list.Lines.insert(list.Lines.begin() + index, text);
    }
}

void Add_Items(Object_Component& list, const std::vector<std::string>& texts) {
    // Without this return, a memo would get a line break for an empty list of texts.
    if (texts.empty()) return;
    if (auto* memo = qobject_cast<QPlainTextEdit*>(list.Widget.data())) {
        QStringList lines;
        for (const std::string& text : texts)
            lines.append(Memo_Text(text));
        Insert_Memo_Lines(*memo, Memo_Count(*memo), lines);
        return;
    }
    if (auto* combo = qobject_cast<QComboBox*>(list.Widget.data())) {
        Change_Combo_Items(*combo, [&](int selected) {
            for (const std::string& text : texts)
                combo->addItem(Widget_Text(text));
            return selected;
        });
    } else if (auto* widget = qobject_cast<QListWidget*>(list.Widget.data())) {
        for (const std::string& text : texts)
            widget->addItem(new Sorting_Item(Widget_Text(text)));
    } else {
        list.Lines.insert(list.Lines.end(), texts.begin(), texts.end());
    }
    // The texts were added at the end, so one sort brings them all to their places. The memo
    // branch has returned before this.
    if (list.Sorted) Sort_Items(list);
}

void Delete_Item(Object_Component& list, int index) {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(list.Widget.data())) {
        Delete_Memo_Line(*memo, index);
    } else if (auto* combo = qobject_cast<QComboBox*>(list.Widget.data())) {
        Change_Combo_Items(*combo, [&](int selected) {
            combo->removeItem(index);
            // With item 3 selected, removing item 1 makes it 2, removing item 3 leaves none
            // selected, and removing item 4 changes nothing.
            return selected == index ? -1 : selected > index ? selected - 1 : selected;
        });
    } else if (auto* widget = qobject_cast<QListWidget*>(list.Widget.data())) {
        // The selected item gone, none is selected (the widget would pick the next).
        QListWidgetItem* item = widget->item(index);
        // Asked before the removal, since the item no longer exists after the next line.
        const bool was_selected = item && item->isSelected();
        delete widget->takeItem(index);
        if (was_selected) {
            widget->clearSelection();
            widget->setCurrentItem(nullptr);
        }
    } else {
        list.Lines.erase(list.Lines.begin() + index);
    }
}

void Clear_Items(Object_Component& list) {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(list.Widget.data())) {
        memo->clear();
    } else if (auto* combo = qobject_cast<QComboBox*>(list.Widget.data())) {
        {
            const QSignalBlocker blocker(combo);
            const QString text = combo->currentText();
            combo->clear();
            // Clearing the combo empties its edit field too, while signals are blocked. The text
            // is put back so that clearEditText, after the blocker has gone, has something to
            // change and signals it.
            combo->setEditText(text);
        }
        combo->clearEditText(); // a change of text the change handler sees
    } else if (auto* widget = qobject_cast<QListWidget*>(list.Widget.data())) {
        widget->clear();
    } else {
        list.Lines.clear();
    }
}

void Sort_Items(Object_Component& list) {
    if (auto* combo = qobject_cast<QComboBox*>(list.Widget.data())) {
        Change_Combo_Items(*combo, [&](int selected) {
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items.append(combo->itemText(i));
            const QString selected_text = selected >= 0 ? items[selected] : QString();
            std::stable_sort(items.begin(), items.end(), Text_Before);
            combo->clear();
            combo->addItems(items);
            // The selected item is found again by its text. Among identical texts the first is
            // taken: b, a, b with item 2 selected becomes a, b, b with item 1 selected.
            return selected >= 0 ? static_cast<int>(items.indexOf(selected_text)) : -1;
        });
    } else if (auto* widget = qobject_cast<QListWidget*>(list.Widget.data())) {
        widget->sortItems(Qt::AscendingOrder);
    } else if (!list.Widget) {
        // Reached only without a widget, so a memo keeps the order of its lines.
        std::stable_sort(list.Lines.begin(), list.Lines.end(), Item_Before);
    }
}

} // namespace kestrilon
