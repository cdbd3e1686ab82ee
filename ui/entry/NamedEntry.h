#pragma once

#include "ui/entry/EntryHistory.h"
#include "ui/entry/SaveFailure.h"
#include "ui/widgets/ListView.h"
#include "ui/widgets/Services.h"

#include "data/DBObject.h"
#include "support/Failure.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

namespace rankery::ui::named {

// What the round and team windows share: a table of named records shown in a
// list, a text box for the name and buttons that add, rename and delete. The
// change goes to the database first; the list follows once it is stored.
// Deletes and renames can be taken back with Ctrl+Z and done again with
// Ctrl+Y.

// The operations of a window's FormOperation.
constexpr qint32 OperationAdd = 0;
constexpr qint32 OperationEdit = 1;
constexpr qint32 OperationDelete = 2;

// Tells the operator that an add, rename or delete did not complete.
void OperationFailed();

// Asks the question before a delete, OK or Cancel, with Cancel the answer
// Enter gives; true on OK.
bool ConfirmDelete(const QString &question);

// A name as typed, except that each line break, tab or other control
// character becomes a space: a name is one line on the board and in lists.
QString CleanName(const QString &typed);

// Before an add or rename: the box's name cleaned, and a blank one refused
// with the prompt ("Type a name for the round first"). True when the name may
// be stored.
bool NameIsUsable(QLineEdit &box, const QString &prompt);

// The name in column `column` of a row: 0 the item's text, n its sub-item n.
QString ShownName(const ListItem &item, int column);
void ShowName(ListItem item, int column, const QString &name);

// Puts the selected row's name in the text box, ready to be changed.
void TakeSelectedName(const ListView &list, int column, QLineEdit &box);

// The add, rename or delete of FormOperation, for the table Rows describes:
//   Record, Store        the record type and its table's store
//   DeleteQuestion()     asked before a delete
//   Get, Name            the store's look-up by identifier, the record's name
//   NameColumn           where the list shows the name (as ShownName)
//   ShowNew(items, r)    adds the row of a new record
//   Steps(evening)       the evening's history of its deletes and renames
// fill(record) sets what the window holds besides the name. True when done
// or cancelled by the operator.
template<typename Rows, typename Fill>
bool Apply(const Services &services, qint32 operation, const QString &id, const QString &name,
           ListView &list, Fill &&fill)
{
    using Record = typename Rows::Record;
    using Store = typename Rows::Store;
    using Change = data::SetupChange<Record>;

    if (operation == OperationDelete) {
        if (!ConfirmDelete(Rows::DeleteQuestion()))
            return true;
        // Kept as it was, so that Ctrl+Z can bring it back.
        const std::shared_ptr<Record> before = (Store(services.database).*Rows::Get)(id);
        if (!before || !Store(services.database).Delete(id))
            return false;
        Rows::Steps(services.evening).Add(Change{Change::Kind::Deleted, *before});
    }

    std::shared_ptr<Record> record;
    std::optional<Record> before;
    if (operation == OperationAdd) {
        record = std::make_shared<Record>();
    } else if (operation == OperationEdit) {
        record = (Store(services.database).*Rows::Get)(id);
        if (!record)
            return false;
        before = *record;
    }
    if (record) {
        (*record).*Rows::Name = name;
        fill(*record);
        if (!Store(services.database).Save(*record))
            return false;
        if (before)
            Rows::Steps(services.evening).Add(Change{Change::Kind::Renamed, *before, *record});
    }

    switch (operation) {
    case OperationAdd:
        Rows::ShowNew(list.listItems(), *record);
        // The new row in sight at the foot of a long list; the selection stays.
        list.scrollToItem(list.topLevelItem(list.topLevelItemCount() - 1));
        break;
    case OperationEdit: Rows::ShowChanged(list.SelectedItem(), *record); break;
    case OperationDelete: list.listItems().Remove(list.SelectedItem().Index()); break;
    default: break;
    }
    return true;
}

template<typename Rows>
bool Apply(const Services &services, qint32 operation, const QString &id, const QString &name,
           ListView &list)
{
    return Apply<Rows>(services, operation, id, name, list, [](typename Rows::Record &) {});
}

// Stores one side of a step: undo puts back what was before it, otherwise
// it is done again. A deleted record is stored again under its identifier
// (Rows::Restore) or deleted again, a renamed one gets the values of that
// side (Rows::TakeBack(current, side)), a tie-break move goes to that side
// (Rows::MoveTieBreak(from, to)), a table number is stored as that side has
// it (Rows::StoreTable(db, side)). False when the store refused (reported
// by the store) or the record is gone.
template<typename Rows>
bool StoreStep(data::DBObject &db, const data::SetupChange<typename Rows::Record> &step, bool undo)
{
    using Record = typename Rows::Record;
    using Store = typename Rows::Store;
    using Change = data::SetupChange<Record>;

    switch (step.kind) {
    case Change::Kind::Deleted:
        return undo ? Rows::Restore(db, step.before) : Store(db).Delete(step.before.*Rows::IdOf);
    case Change::Kind::Renamed: {
        const std::shared_ptr<Record> current = (Store(db).*Rows::Get)(step.before.*Rows::IdOf);
        if (!current)
            return false;
        Rows::TakeBack(*current, undo ? step.before : step.after);
        return Store(db).Save(*current);
    }
    case Change::Kind::TieBreak:
        if constexpr (requires { Rows::MoveTieBreak(db, step.before, step.after); })
            return undo ? Rows::MoveTieBreak(db, step.after, step.before)
                        : Rows::MoveTieBreak(db, step.before, step.after);
        else
            return false;
    case Change::Kind::Table:
        if constexpr (requires { Rows::StoreTable(db, step.before); })
            return Rows::StoreTable(db, undo ? step.before : step.after);
        else
            return false;
    }
    return false;
}

// Takes the newest step of evening back (undo) or does the newest step taken
// back again. The step, or nothing when there was none or the store refused
// (the step then stays for another try, and failed tells which).
template<typename Rows>
std::optional<data::SetupChange<typename Rows::Record>>
StepLast(data::DBObject &db, data::Evening &evening, bool undo, bool &failed)
{
    using Change = data::SetupChange<typename Rows::Record>;

    failed = false;
    auto &steps = Rows::Steps(evening);
    if (undo ? !steps.CanUndo() : !steps.CanRedo())
        return std::nullopt;
    const Change step = undo ? steps.NextUndo() : steps.NextRedo();
    failed = !StoreStep<Rows>(db, step, undo);
    if (failed)
        return std::nullopt;
    if (undo)
        steps.Undone();
    else
        steps.Redone();
    return step;
}

// Ctrl+Z (undo) or Ctrl+Y in a window: StepLast, a failure trapped as the
// window's UndoChange or RedoChange, and the operator told when the store
// refused the step.
template<typename Rows>
std::optional<data::SetupChange<typename Rows::Record>>
TakeBackLast(const Services &services, const char *component, bool undo = true)
{
    bool failed = false;
    auto step = support::trap(
        {undo ? "UndoChange" : "RedoChange", component},
        std::optional<data::SetupChange<typename Rows::Record>>(),
        [&] { return StepLast<Rows>(services.database, services.evening, undo, failed); });
    if (failed)
        ShowSaveFailure(
            services.log,
            undo ? QCoreApplication::translate("NamedEntry", "The change was not taken back")
                 : QCoreApplication::translate("NamedEntry", "The change was not done again"));
    return step;
}

// The rename and delete buttons: the operation on the selected row, nothing
// on an empty list; a rename only to a name the window accepts.
template<typename Window>
void ApplyToSelected(Window &window, const ListView &list, qint32 operation)
{
    if (list.listItems().Count() < 1)
        return;
    if (operation == OperationEdit && !window.EntryIsUsable(operation))
        return;
    if (!window.FormOperation(operation, list.SelectedItem().Key()))
        OperationFailed();
}

// The add button: the box is emptied for the next name once the add is done.
// True when it is.
template<typename Window> bool AddFromBox(Window &window, QLineEdit &box)
{
    if (!window.EntryIsUsable(OperationAdd))
        return false;
    if (!window.FormOperation(OperationAdd, QString())) {
        OperationFailed();
        return false;
    }
    box.clear();
    return true;
}

} // namespace rankery::ui::named
