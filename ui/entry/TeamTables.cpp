/*
 * Lets the operator type a team's table number straight into the list, with the database changed
 * first and the cell second. The cell's delegate passes the text to a lambda, which queues a call
 * to Typed; that checks the text, stores the number, adds an undo step to the evening's team
 * history and only then shows it. ShowStored works the other way and refreshes the cells from the
 * database.
 */
#include "ui/entry/TeamTables.h"

#include "ui/entry/NamedEntry.h"
#include "ui/entry/SaveFailure.h"
#include "ui/entry/TeamRows.h"
#include "ui/entry/frmTeamEntry.h"
#include "ui/widgets/ListView.h"

#include "data/DBObject.h"
#include "data/TeamDAO.h"
#include "support/Failure.h"
#include "support/Logging.h"
#include "support/MessageBox.h"
#include "support/TeamList.h"

#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include <functional>

namespace rankery::ui {

namespace {

constexpr const char *Component = "frmTeamEntry";

// The Table cell's editor hands what was typed to the window, which decides
// what the cell shows: the number stored, or the old one.
class TableCell final : public QStyledItemDelegate
{
public:
    using Typed = std::function<void(const QModelIndex &, const QString &)>;
    TableCell(Typed typed, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_typed(std::move(typed))
    {
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *box = qobject_cast<QLineEdit *>(editor))
            box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return editor;
    }

    // The base class would write the text into the model here. Leaving that out keeps the old
    // number in the cell, so a refused entry needs no repair.
    void setModelData(QWidget *editor, QAbstractItemModel *,
                      const QModelIndex &index) const override
    {
        if (const auto *box = qobject_cast<QLineEdit *>(editor))
            m_typed(index, box->text());
    }

private:
    Typed m_typed;
};

// The name column opens no editor, not even when Tab moves on from a
// Table cell: a name changes only through the box and Rename, which store it.
class NoEditor final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *, const QStyleOptionViewItem &,
                          const QModelIndex &) const override
    {
        return nullptr;
    }
};

// The row of a team in the list, null when it has none.
ListItem rowOf(ListItems &rows, const QString &teamId)
{
    for (qint32 i = 1; i <= rows.Count(); ++i) {
        if (rows.Item(i).Key() == teamId)
            return rows.Item(i);
    }
    return {};
}

} // namespace

TeamTables::TeamTables(ListView &list, const Services &services, QWidget &window)
    : m_list(list)
    , m_services(services)
{
    constexpr int column = frmTeamEntry::TableColumn;
    m_list.headerItem()->setToolTip(
        column,
        frmTeamEntry::tr("The team's table number: double-click it, or press F2, to change it"));
    // The team's identifier is taken at once and carried along, because an index or item pointer
    // could be stale when the queued call runs. The lambdas hold this, so the object must stay at
    // its address for as long as the list can commit an edit or a queued call is waiting.
    const auto typed = [this, &window](const QModelIndex &index, const QString &text) {
        QTreeWidgetItem *row = m_list.topLevelItem(index.row());
        if (!row)
            return;
        const QString teamId = ListItem(row).Key();
        QMetaObject::invokeMethod(
            &window, [this, teamId, text] { Typed(teamId, text); }, Qt::QueuedConnection);
    };
    // The view does not take ownership of a delegate; the list as parent deletes both.
    m_list.setItemDelegateForColumn(column, new TableCell(typed, &m_list));
    m_list.setItemDelegateForColumn(TeamRows::NameColumn, new NoEditor(&m_list));
}

void TeamTables::Edit(QTreeWidgetItem *row)
{
    if (!row)
        return;
    m_list.setCurrentItem(row);
    m_list.editItem(row, frmTeamEntry::TableColumn);
}

bool TeamTables::Editing() const
{
    // An open editor is a child widget inside the list, so focus on a descendant means typing.
    // Focus on the list itself is only row selection and is ruled out separately.
    const QWidget *focus = QApplication::focusWidget();
    return focus && focus != &m_list && m_list.isAncestorOf(focus);
}

void TeamTables::Typed(const QString &teamId, const QString &typed)
{
    // The row is looked up again by identifier, as the team may have left the list since the text
    // was typed; then nothing is stored.
    support::trapVoid({"TableTyped", Component}, [&] {
        const ListItem row = rowOf(m_list.listItems(), teamId);
        if (row.isNull())
            return;
        const std::optional<qint32> number = support::TableNumberFromText(typed);
        // No number has two meanings: blank text goes on and takes the team's table away, while
        // any other text without a valid number is refused.
        if (!number && !typed.trimmed().isEmpty()) {
            support::MsgBox(frmTeamEntry::tr("A table number must be a whole number from 1 to "
                                             "99999, or empty for no table"),
                            support::MsgButtons::OK, support::MsgIcon::Information,
                            frmTeamEntry::tr("Rankery Invalid Entry"));
            return;
        }
        data::TeamDAO store(m_services.database);
        // The old number comes from the database, not from the cell, so the undo step records what
        // was really stored.
        const std::shared_ptr<data::Team> before = store.GetTeam(teamId);
        if (!before) {
            named::OperationFailed();
            return;
        }
        // Two empty numbers are equal as well. An unchanged number is not saved and adds no undo
        // step.
        if (before->TableNumber == number) {
            frmTeamEntry::ShowTable(row, number); // typed as 007: shown as stored
            return;
        }
        // Counted before the attempt, so that ShowSaveFailure does not blame an older failure in
        // the log.
        const qint64 errors = m_services.log.ErrorCount();
        if (!store.SetTableNumber(teamId, number)) {
            ShowSaveFailure(m_services.log, frmTeamEntry::tr("The table number was not stored"),
                            errors);
            return;
        }
        // The step keeps both sides. For a change from 4 to 7, undo stores the 4 of before and
        // redo the 7 of after, through TeamRows::StoreTable. It is added only after the store
        // accepted the number, so the history holds no change that never happened.
        data::Team after = *before;
        after.TableNumber = number;
        using Change = data::SetupChange<data::Team>;
        TeamRows::Steps(m_services.evening).Add(Change{Change::Kind::Table, *before, after});
        frmTeamEntry::ShowTable(row, number);
    });
}

void TeamTables::ShowStored()
{
    if (!m_services.database.HasTableNumbers())
        return;
    const auto teams = data::TeamDAO(m_services.database).GetTeamList();
    if (!teams)
        return; // reported by the store; the list keeps what it showed
    // Keyed by identifier because the list's order need not match the store's. A row whose team is
    // not among those read gets an empty number from value().
    QHash<QString, std::optional<qint32>> tables;
    for (const auto &team : teams->elements())
        tables.insert(team->TeamID, team->TableNumber);
    ListItems &rows = m_list.listItems();
    for (qint32 i = 1; i <= rows.Count(); ++i)
        frmTeamEntry::ShowTable(rows.Item(i), tables.value(rows.Item(i).Key()));
}

} // namespace rankery::ui
