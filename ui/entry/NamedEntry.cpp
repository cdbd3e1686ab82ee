/*
 * Message boxes and helpers for a name kept in a list column: the selected row's name goes into a
 * text box, is cleaned and checked there, and can be written to a row.
 */
#include "ui/entry/NamedEntry.h"

#include "support/MessageBox.h"

#include <QCoreApplication>

namespace rankery::ui::named {

void OperationFailed()
{
    support::MsgBox(QCoreApplication::translate("NamedEntry", "Operation failed to complete"),
                    support::MsgButtons::OK, support::MsgIcon::Information,
                    QCoreApplication::translate("NamedEntry", "Rankery Error"));
}

bool ConfirmDelete(const QString &question)
{
    // Cancel, the second button, is the default, so Enter alone does not confirm.
    const auto answer
        = support::MsgBox(question, support::MsgButtons::OKCancel, support::MsgIcon::None,
                          QStringLiteral("Melvane Professional"), support::MsgDefault::Second);
    return answer == support::MsgAnswer::OK;
}

QString CleanName(const QString &typed)
{
    QString name = typed;
    // Each such character becomes one space, so the length stays: "A", tab, "B" gives "A B".
    for (QChar &c : name) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    return name;
}

bool NameIsUsable(QLineEdit &box, const QString &prompt)
{
    const QString name = CleanName(box.text());
    // Set only when cleaning changed something, because setText moves the cursor and clears the
    // box's undo history.
    if (name != box.text())
        box.setText(name);
    // Trimming serves this test only; outer spaces stay in the box.
    if (!name.trimmed().isEmpty())
        return true;
    support::MsgBox(prompt, support::MsgButtons::OK, support::MsgIcon::Information,
                    QCoreApplication::translate("NamedEntry", "Rankery Invalid Entry"));
    box.setFocus(Qt::OtherFocusReason);
    return false;
}

QString ShownName(const ListItem &item, int column)
{
    return column == 0 ? item.Text() : item.SubItems(column);
}

void ShowName(ListItem item, int column, const QString &name)
{
    if (column == 0)
        item.setText(name);
    else
        item.setSubItems(column, name);
}

void TakeSelectedName(const ListView &list, int column, QLineEdit &box)
{
    // With an empty list the box keeps its text.
    if (list.listItems().Count() < 1)
        return;
    box.setText(ShownName(list.SelectedItem(), column));
}

} // namespace rankery::ui::named
