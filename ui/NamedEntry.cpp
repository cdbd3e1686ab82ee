/*
 * Message boxes and name handling for the windows that edit a list of named records. Column 0 is
 * treated apart throughout, because a ListItem keeps it as its text and the other columns as
 * sub-items.
 */
#include "ui/NamedEntry.h"

#include "support/MessageBox.h"

namespace rankery::ui::named {

void OperationFailed()
{
    support::MsgBox(QStringLiteral("Operation failed to complete"), support::MsgButtons::OK,
                    support::MsgIcon::Information, QStringLiteral("Rankery Error"));
}

bool ConfirmDelete(const QString &noun)
{
    const auto answer
        = support::MsgBox(QStringLiteral("Are you sure you wish to remove this %1?").arg(noun),
                          support::MsgButtons::OKCancel, support::MsgIcon::None,
                          QStringLiteral("Melvane Professional"));
    // Any answer but OK counts as a refusal, and Apply then deletes nothing.
    return answer == support::MsgAnswer::OK;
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
    // An empty list has no selected row to read; the box keeps its text.
    if (list.listItems().Count() < 1)
        return;
    box.setText(ShownName(list.SelectedItem(), column));
}

} // namespace rankery::ui::named
