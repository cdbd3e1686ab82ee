#pragma once

#include "ui/ListView.h"

#include <QLineEdit>
#include <QString>
#include <QtGlobal>

#include <memory>

namespace rankery::ui::named {

// What the round and team windows share: a table of named records shown in a
// list, a text box for the name and buttons that add, rename and delete. The
// change goes to the database first; the list follows once it is stored.

// The operations of a window's FormOperation.
constexpr qint32 OperationAdd = 0;
constexpr qint32 OperationEdit = 1;
constexpr qint32 OperationDelete = 2;

// Tells the operator that an add, rename or delete did not complete.
void OperationFailed();

// Asks before a delete; true when the operator says OK.
bool ConfirmDelete(const QString &noun);

// The name in column `column` of a row: 0 the item's text, n its sub-item n.
QString ShownName(const ListItem &item, int column);
void ShowName(ListItem item, int column, const QString &name);

// Puts the selected row's name in the text box, ready to be changed.
void TakeSelectedName(const ListView &list, int column, QLineEdit &box);

// The add, rename or delete of FormOperation, for the table Rows describes:
//   Record, Store        the record type and its table's store
//   Noun                 "round": for the question before a delete
//   Get, Name            the store's look-up by identifier, the record's name
//   NameColumn           where the list shows the name (as ShownName)
//   ShowNew(items, r)    adds the row of a new record
// True when done or cancelled by the operator.
template<typename Rows>
bool Apply(qint32 operation, const QString &id, const QString &name, ListView &list)
{
    using Record = typename Rows::Record;
    using Store = typename Rows::Store;

    if (operation == OperationDelete) {
        if (!ConfirmDelete(Rows::Noun))
            return true;
        if (!Store().Delete(id))
            return false;
    }

    std::shared_ptr<Record> record;
    if (operation == OperationAdd) {
        record = std::make_shared<Record>();
    } else if (operation == OperationEdit) {
        record = (Store().*Rows::Get)(id);
        if (!record)
            return false;
    }
    if (record) {
        (*record).*Rows::Name = name;
        if (!Store().Save(*record))
            return false;
    }

    switch (operation) {
    case OperationAdd: Rows::ShowNew(list.listItems(), *record); break;
    case OperationEdit:
        ShowName(list.SelectedItem(), Rows::NameColumn, (*record).*Rows::Name);
        break;
    case OperationDelete: list.listItems().Remove(list.SelectedItem().Index()); break;
    default: break;
    }
    return true;
}

// The rename and delete buttons: the operation on the selected row, nothing
// on an empty list.
template<typename Window>
void ApplyToSelected(Window &window, const ListView &list, qint32 operation)
{
    if (list.listItems().Count() < 1)
        return;
    if (!window.FormOperation(operation, list.SelectedItem().Key()))
        OperationFailed();
}

// The add button: the box is emptied for the next name once the add is done.
// True when it is.
template<typename Window> bool AddFromBox(Window &window, QLineEdit &box)
{
    if (!window.FormOperation(OperationAdd, QString())) {
        OperationFailed();
        return false;
    }
    box.clear();
    return true;
}

} // namespace rankery::ui::named
