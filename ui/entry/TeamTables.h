#pragma once

#include "ui/widgets/Services.h"

#include <QString>

class QTreeWidgetItem;
class QWidget;

namespace rankery::ui {

class ListView;

// The Table column of the team window: its cell editors, a number typed into
// a cell, stored or refused, and the numbers as stored shown again.
class TeamTables
{
public:
    // Gives the list's Table column its tooltip and editor, and its name
    // column no editor. A typed number is handled by a call queued on window,
    // once the editor has closed, so that a message never opens over it.
    TeamTables(ListView &list, const Services &services, QWidget &window);

    // Opens the Table cell of a row for typing.
    void Edit(QTreeWidgetItem *row);
    // True while a Table cell is open for typing.
    bool Editing() const;
    // A table number typed into a team's cell: stored and shown, or refused
    // with the old number shown again.
    void Typed(const QString &teamId, const QString &typed);
    // The table numbers as stored, after a paste or an import gave some.
    void ShowStored();

private:
    ListView &m_list;
    Services m_services;
};

} // namespace rankery::ui
