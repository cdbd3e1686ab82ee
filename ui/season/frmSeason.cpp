/*
 * Works out the season's standings from the evenings kept so far and lets the host steer them:
 * which evenings count, which rule applies and which names are one team. m_season holds the
 * evenings and the decisions, and each change there or in the rules ends in ListStandings, which
 * refills m_lines and m_rule. The board, paper and CSV outputs are made by SeasonOutput from those
 * two, so they show what the list shows. Filling the controls sends the same signals as a user's
 * hand, and m_filling keeps those from being taken for changes. Rows are matched to data by
 * position, so lists and data must keep the same order.
 */
#include "ui/season/frmSeason.h"

#include "ui/season/SeasonOutput.h"
#include "ui/widgets/ListView.h"
#include "ui/widgets/Screen.h"
#include "ui/widgets/Shell.h"

#include "data/DBObject.h"
#include "support/Failure.h"
#include "support/Logging.h"
#include "support/MessageBox.h"
#include "support/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

namespace rankery::ui {

namespace {

constexpr const char *Component = "frmSeason";

// The parent owns the button. Auto-default is off so that Enter, which finishes the season name or
// the points field, does not press a button as well.
QPushButton *button(const QString &caption, const char *name, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

// Only builds the window; Form_Load puts the data in. The signals are connected before that
// happens, which is why filling must be guarded by m_filling.
frmSeason::frmSeason(const Services &services, QWidget *parent)
    : EntryDialog(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmSeason"));
    setWindowTitle(tr("Season"));

    txtSeasonName = new QLineEdit(this);
    txtSeasonName->setObjectName(QStringLiteral("txtSeasonName"));
    // Shows the name that stands in while the field is empty: the quiz title, or "Rankery" without
    // one.
    txtSeasonName->setPlaceholderText(m_services.settings.QuizTitle.isEmpty()
                                          ? QStringLiteral("Rankery")
                                          : m_services.settings.QuizTitle);

    lvEvenings = new ListView(this);
    lvEvenings->setObjectName(QStringLiteral("lvEvenings"));
    lvEvenings->addColumn(tr("Date"), 1500);
    lvEvenings->addColumn(tr("Evening"), 3000);
    lvEvenings->addColumn(tr("Teams"), 800, Qt::AlignRight);
    lvEvenings->addColumn(tr("Winner"), 4200);

    cboRule = new QComboBox(this);
    cboRule->setObjectName(QStringLiteral("cboRule"));
    // The order counts: Form_Load and shownRules take index 1 for league points and index 0 for
    // total points.
    cboRule->addItems({tr("Total points"), tr("League points by place")});
    txtPoints = new QLineEdit(this);
    txtPoints->setObjectName(QStringLiteral("txtPoints"));
    txtPoints->setToolTip(tr("The points of places 1, 2, 3 ...; every later place gets "
                             "0. Teams that share a place share its points."));
    spnBest = new QSpinBox(this);
    spnBest->setObjectName(QStringLiteral("spnBest"));
    spnBest->setRange(0, 1000);
    // A spin box shows this text at its lowest value, so 0 reads "all": no limit on the evenings
    // that count.
    spnBest->setSpecialValueText(tr("all"));

    lvStandings = new ListView(this);
    lvStandings->setObjectName(QStringLiteral("lvStandings"));
    lvStandings->addColumn(tr("Place"), 800, Qt::AlignRight);
    lvStandings->addColumn(tr("Team"), 4200);
    lvStandings->addColumn(tr("Points"), 1100, Qt::AlignRight);
    lvStandings->addColumn(tr("Evenings"), 1100, Qt::AlignRight);
    lvStandings->addColumn(tr("Best place"), 1200, Qt::AlignRight);

    // Both helpers must run before LayOut and ConnectControls, which use the controls made in
    // them.
    CreateSameTeams();
    CreateOutputs();

    LayOut();
    ConnectControls();
    SetFirstControl(lvEvenings);
}

// The names that may be one team, and the buttons that settle them.
void frmSeason::CreateSameTeams()
{
    lvSameTeams = new ListView(this);
    lvSameTeams->setObjectName(QStringLiteral("lvSameTeams"));
    lvSameTeams->addColumn(tr("Team"), 2400);
    lvSameTeams->addColumn(tr("may be the same team as"), 2400);
    // The two columns take 4800 units, so 5100 shows both in full with 300 to spare.
    lvSameTeams->setMinimumWidth(Px(5100));
    cmdMerge = button(tr("Merge"), "cmdMerge", this);
    cmdMerge->setToolTip(tr("The two names are one team; it keeps the first name"));
    cmdKeepApart = button(tr("Keep Apart"), "cmdKeepApart", this);
    cmdUndo = button(tr("Undo"), "cmdUndo", this);
    cmdUndo->setToolTip(tr("Takes the last merge or keep-apart back"));
}

// The board, paper and CSV outputs, the end and the status line.
void frmSeason::CreateOutputs()
{
    chkShowAll = new QCheckBox(tr("Show All Rankings"), this);
    chkShowAll->setObjectName(QStringLiteral("chkShowAll"));
    cmdBoard = button(tr("Show on Board"), "cmdBoard", this);
    cmdBoard->setToolTip(tr("[F8] The season's standings on the board"));
    cmdPrint = button(tr("Print"), "cmdPrint", this);
    cmdExport = button(tr("Export CSV\u2026"), "cmdExport", this);
    cmdClose = button(tr("Close"), "cmdClose", this);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    // The line repeats team and file names, which must appear as typed even when they look like
    // markup.
    lblStatus->setTextFormat(Qt::PlainText);
    lblStatus->setWordWrap(true);
}

void frmSeason::LayOut()
{
    // The grid has two columns: the name, the evenings, the status line and the buttons span both,
    // and row 2 holds the rule and the name pairs on the left and the standings on the right.
    auto *layout = new QGridLayout(this);
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(tr("Season name:"), this));
    nameRow->addWidget(txtSeasonName, 1);
    layout->addLayout(nameRow, 0, 0, 1, 2);
    auto *evenings = new QGroupBox(tr("Evenings (untick one to leave it out)"), this);
    (new QVBoxLayout(evenings))->addWidget(lvEvenings);
    layout->addWidget(evenings, 1, 0, 1, 2);

    auto *rules = new QGroupBox(tr("Rule"), this);
    auto *rulesGrid = new QGridLayout(rules);
    rulesGrid->addWidget(cboRule, 0, 0, 1, 2);
    rulesGrid->addWidget(new QLabel(tr("League points:"), rules), 1, 0);
    rulesGrid->addWidget(txtPoints, 1, 1);
    rulesGrid->addWidget(new QLabel(tr("Best N evenings:"), rules), 2, 0);
    rulesGrid->addWidget(spnBest, 2, 1);
    auto *same = new QGroupBox(tr("May be the same team"), this);
    auto *sameGrid = new QVBoxLayout(same);
    sameGrid->addWidget(lvSameTeams);
    auto *sameButtons = new QHBoxLayout;
    sameButtons->addWidget(cmdMerge);
    sameButtons->addWidget(cmdKeepApart);
    sameButtons->addStretch(1);
    sameButtons->addWidget(cmdUndo);
    sameGrid->addLayout(sameButtons);
    auto *left = new QVBoxLayout;
    left->addWidget(rules);
    left->addWidget(same, 1);
    layout->addLayout(left, 2, 0);
    auto *standings = new QGroupBox(tr("Standings"), this);
    (new QVBoxLayout(standings))->addWidget(lvStandings);
    layout->addWidget(standings, 2, 1);
    // Column 1 and row 2 take the extra room, so the standings grow when the window is enlarged.
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(2, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(chkShowAll);
    buttons->addStretch(1);
    buttons->addWidget(cmdBoard);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdExport);
    buttons->addWidget(cmdClose);
    layout->addWidget(lblStatus, 3, 0, 1, 2);
    layout->addLayout(buttons, 4, 0, 1, 2);
    resize(1000, 680);
}

void frmSeason::ConnectControls()
{
    connect(cboRule, &QComboBox::currentIndexChanged, this, [this] { rulesChanged(); });
    // editingFinished comes on Enter or when the field is left, so a half-typed table such as "10,
    // 8," is neither complained about nor saved.
    connect(txtPoints, &QLineEdit::editingFinished, this, [this] { rulesChanged(); });
    connect(spnBest, &QSpinBox::valueChanged, this, [this] { rulesChanged(); });
    connect(txtSeasonName, &QLineEdit::editingFinished, this, [this] { rulesChanged(); });
    // itemChanged also comes for texts, colours and ticks set by the code. Only a change in column
    // 0, where the tick is, and made while no filling is going on, counts as the user's.
    connect(lvEvenings, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *item, int column) {
        if (!m_filling && column == 0)
            eveningTicked(*item);
    });
    connect(cmdMerge, &QPushButton::clicked, this,
            [this] { decide(data::TeamDecision::Kind::Merge); });
    connect(cmdKeepApart, &QPushButton::clicked, this,
            [this] { decide(data::TeamDecision::Kind::Apart); });
    connect(cmdUndo, &QPushButton::clicked, this, [this] { cmdUndo_Click(); });
    connect(cmdBoard, &QPushButton::clicked, this, [this] { cmdBoard_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdExport, &QPushButton::clicked, this, [this] { cmdExport_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { reject(); });
}

void frmSeason::Form_Load()
{
    support::trapVoid({"Form_Load", Component}, [&] {
        // Without this guard each value set below would run rulesChanged, which would write
        // half-filled controls back to the settings.
        m_filling = true;
        txtSeasonName->setText(m_services.settings.SeasonName);
        const data::SeasonRules rules = data::SeasonRulesFromSettings(m_services.settings);
        cboRule->setCurrentIndex(rules.Rule == data::SeasonRule::LeaguePoints ? 1 : 0);
        txtPoints->setText(m_services.settings.SeasonPoints);
        spnBest->setValue(rules.Best);
        m_filling = false;
        // The lists read from m_season, so it must be loaded before they are filled.
        m_season.Load(m_services.database);
        ListEvenings();
        ListSameTeams();
        ListStandings();
    });
}

bool frmSeason::KeyDown(QKeyEvent &event)
{
    // F8 does the same as the Show on Board button; returning true marks the key as handled.
    if (event.key() != Qt::Key_F8)
        return false;
    cmdBoard_Click();
    return true;
}

bool frmSeason::KeyPress(int charCode)
{
    // 27 is the Escape character, which closes the window as the Close button does.
    if (charCode != 27)
        return false;
    reject();
    return true;
}

void frmSeason::tell(const QString &text)
{
    lblStatus->setText(text);
}

// Gives each evening one row, unusable ones included, in the order of m_season.Evenings().
// eveningTicked finds the evening by its row number, so skipping or sorting rows here would make
// it change the wrong one.
void frmSeason::ListEvenings()
{
    m_filling = true;
    ListItems &items = lvEvenings->listItems();
    items.Clear();
    for (const data::SeasonEvening &evening : m_season.Evenings()) {
        const QString date = evening.Tonight ? tr("tonight")
                             : evening.Date.isValid()
                                 ? evening.Date.toString(QStringLiteral("yyyy-MM-dd"))
                                 : QString();
        ListItem item = items.Add(evening.Path, date);
        // Without a valid date the file's name stands in for the title, so that the row can still
        // be told from others; tonight's evening always shows its title.
        item.setSubItems(1, evening.Tonight || evening.Date.isValid() ? evening.Title
                                                                      : evening.FileName);
        QTreeWidgetItem *row = item.item();
        // An unusable evening stays in the list with its problem in the Winner column. It is
        // unticked and loses its check flag, so the user cannot tick it.
        if (!evening.Usable()) {
            item.setSubItems(3, tr("Unusable: the file %1").arg(evening.Problem));
            row->setCheckState(0, Qt::Unchecked);
            row->setFlags(row->flags() & ~Qt::ItemIsUserCheckable);
            row->setForeground(3, palette().brush(QPalette::Disabled, QPalette::Text));
            row->setToolTip(3, evening.Path);
            continue;
        }
        item.setSubItems(2, QString::number(evening.Lines.size()));
        item.setSubItems(3, evening.Winner());
        row->setCheckState(0, m_season.LeftOut(evening) ? Qt::Unchecked : Qt::Checked);
    }
    m_filling = false;
    // Told after the list is filled: a problem with the store does not hide the evenings.
    if (!m_season.StoreProblem().isEmpty())
        tell(m_season.StoreProblem());
}

// Reads the rules off the controls and, on the way, greys the points field unless league points
// are chosen. Gives nothing only when league points are chosen and their table is unreadable or
// empty; the complaint is in the status line by then.
std::optional<data::SeasonRules> frmSeason::shownRules()
{
    // The quiz's ranking, the rest as the window shows it.
    data::SeasonRules rules;
    rules.ranking = data::RulesFromSettings(m_services.settings).ranking;
    rules.Rule = cboRule->currentIndex() == 1 ? data::SeasonRule::LeaguePoints
                                              : data::SeasonRule::TotalPoints;
    rules.Best = spnBest->value();
    txtPoints->setEnabled(rules.Rule == data::SeasonRule::LeaguePoints);
    const auto points = data::ParsePointsTable(txtPoints->text());
    // Under total points the table is not needed, so an unreadable one does not stop the
    // standings: Points just keeps the value SeasonRules starts with. An empty table is accepted
    // there as well.
    if (!points || (rules.Rule == data::SeasonRule::LeaguePoints && points->empty())) {
        if (rules.Rule == data::SeasonRule::LeaguePoints) {
            tell(tr("League points must be whole numbers from 0 up, separated by "
                    "commas: 10, 8, 6, 5, 4, 3, 2, 1"));
            return std::nullopt;
        }
    } else {
        rules.Points = *points;
    }
    return rules;
}

void frmSeason::ListStandings()
{
    support::trapVoid({"ListStandings", Component}, [&] {
        const std::optional<data::SeasonRules> rules = shownRules();
        // With no valid rules the earlier standings stay in the list and in m_lines, so the
        // outputs still agree with what is shown.
        if (!rules)
            return;
        // Rule and lines are kept together, because PointsText and the outputs need the rule by
        // which the points were made.
        m_rule = rules->Rule;
        m_lines = m_season.Standings(*rules);
        ListItems &items = lvStandings->listItems();
        items.Clear();
        for (const data::SeasonLine &line : m_lines) {
            ListItem item = items.Add(line.Key, QString::number(line.Place));
            item.setSubItems(1, line.TeamName);
            item.setSubItems(
                2, data::PointsText(line.Points, m_rule, m_services.database.Quiz().rules.scale));
            item.setSubItems(3, QString::number(line.Played));
            item.setSubItems(4, QString::number(line.BestPlace));
        }
    });
}

void frmSeason::ListSameTeams()
{
    // Row n of the list belongs to element n - 1 of m_suggestions, which decide relies on; the two
    // must be refilled together.
    m_suggestions = m_season.Suggestions();
    ListItems &items = lvSameTeams->listItems();
    items.Clear();
    for (const data::SameTeamSuggestion &pair : m_suggestions) {
        // The line break between the keys keeps pairs apart that would otherwise join to the same
        // text, such as "ab" with "c" and "a" with "bc".
        ListItem item = items.Add(pair.KeyA + u'\n' + pair.KeyB, pair.NameA);
        item.setSubItems(1, pair.NameB);
    }
    // With no pairs there is nothing to decide, so both buttons are greyed. Undo stays available,
    // since it may bring a pair back.
    cmdMerge->setEnabled(!m_suggestions.empty());
    cmdKeepApart->setEnabled(!m_suggestions.empty());
}

void frmSeason::rulesChanged()
{
    if (m_filling)
        return;
    // Checked before anything is stored: a faulty points table leaves the settings and the
    // standings as they were.
    const std::optional<data::SeasonRules> rules = shownRules();
    if (!rules)
        return;
    // Only once the rules are valid is the line cleared, which removes an earlier complaint about
    // the points but not one just made.
    lblStatus->clear();
    m_services.settings.SeasonName = txtSeasonName->text().trimmed();
    m_services.settings.SeasonRule = rules->Rule == data::SeasonRule::LeaguePoints
                                         ? QStringLiteral("league")
                                         : QStringLiteral("total");
    // The table is saved as written out from the parsed numbers, not as typed; the field itself is
    // not rewritten.
    m_services.settings.SeasonPoints = data::PointsTableText(rules->Points);
    m_services.settings.SeasonBest = rules->Best;
    // A failed save is told, but the new rules still apply to the standings listed below.
    if (!m_services.shell.Settings(2))
        tell(tr("The season's settings could not be saved in Rankery.INI: %1")
                 .arg(m_services.log.MessageText()));
    ListStandings();
}

void frmSeason::eveningTicked(QTreeWidgetItem &row)
{
    const auto &evenings = m_season.Evenings();
    const int index = lvEvenings->indexOfTopLevelItem(&row);
    // An index of -1 means that the row is not a top-level one of this list; the size test keeps
    // the lookup within the evenings.
    if (index < 0 || static_cast<std::size_t>(index) >= evenings.size())
        return;
    const data::SeasonEvening &evening = evenings[static_cast<std::size_t>(index)];
    const bool counts = row.checkState(0) == Qt::Checked;
    const bool kept = support::trap({"eveningTicked", Component}, false, [&] {
        // The tick says that an evening counts, while the store keeps which ones are left out,
        // hence the negation.
        m_season.SetLeftOut(evening, !counts);
        return true;
    });
    if (!kept)
        tell(tr("The choice could not be kept in Season.db: %1").arg(m_services.log.MessageText()));
    // The row is set in place, never made anew: the list is in the middle of
    // changing it and goes on using it once this returns.
    m_filling = true;
    // The tick is taken from m_season and not from the click, so it shows what the season really
    // counts, also after a choice that could not be kept. Setting it sends itemChanged again, and
    // m_filling stops that from calling this method anew.
    row.setCheckState(0, m_season.Counts(evening) ? Qt::Checked : Qt::Unchecked);
    m_filling = false;
    ListStandings();
}

void frmSeason::decide(data::TeamDecision::Kind kind)
{
    const ListItem selected = lvSameTeams->SelectedItem();
    // The buttons are enabled whenever there are pairs, even with none selected; a press then does
    // nothing.
    if (selected.isNull())
        return;
    // Index counts from 1 and the vector from 0, so row 3 is m_suggestions[2].
    const data::SameTeamSuggestion pair
        = m_suggestions.at(static_cast<std::size_t>(selected.Index() - 1));
    const bool kept = support::trap({"decide", Component}, false, [&] {
        // Name A comes first because a merged team keeps the first name, as the button's tool tip
        // promises.
        m_season.Decide({kind, pair.KeyA, pair.NameA, pair.KeyB, pair.NameB});
        return true;
    });
    if (!kept) {
        tell(tr("The decision could not be kept in Season.db: %1")
                 .arg(m_services.log.MessageText()));
        return;
    }
    tell(kind == data::TeamDecision::Kind::Merge
             ? tr("%1 and %2 are one team now.").arg(pair.NameA, pair.NameB)
             : tr("%1 and %2 stay two teams.").arg(pair.NameA, pair.NameB));
    // A decision changes both the pairs still open and, after a merge, the standings, so both
    // lists are made anew.
    ListSameTeams();
    ListStandings();
}

void frmSeason::cmdUndo_Click()
{
    // Three outcomes are told apart: an empty optional when Undo raised a failure, false when
    // there was no decision to take back and true when one was.
    const std::optional<bool> undone
        = support::trap({"cmdUndo_Click", Component}, std::optional<bool>(),
                        [&] { return std::optional(m_season.Undo()); });
    if (!undone)
        tell(tr("Season.db could not be changed: %1").arg(m_services.log.MessageText()));
    else
        tell(*undone ? tr("The last decision about two names was taken back.")
                     : tr("There is no decision to take back."));
    // Refilled whatever the outcome, so that both lists show what m_season holds now.
    ListSameTeams();
    ListStandings();
}

void frmSeason::cmdBoard_Click()
{
    // On success this window has been closed by ShowOnBoard. It may also be closed when the board
    // fails, so the failure goes into a message box, not into the status line.
    if (!SeasonOutput(m_services, m_lines, m_rule).ShowOnBoard(*this, chkShowAll->isChecked()))
        support::MsgBox(tr("The board cannot be shown.\n\n") + m_services.log.MessageText(),
                        support::MsgButtons::OK, support::MsgIcon::Exclamation,
                        QStringLiteral("Rankery"));
}

QStringList frmSeason::ReportLines(const std::vector<data::SeasonLine> &lines,
                                   data::SeasonRule rule, qint32 scale)
{
    // Passes the call on unchanged, so these lines are the same as those Print sends to the
    // printer.
    return SeasonOutput::ReportLines(lines, rule, scale);
}

void frmSeason::cmdPrint_Click()
{
    tell(SeasonOutput(m_services, m_lines, m_rule).Print());
}

void frmSeason::cmdExport_Click()
{
    const QString told = SeasonOutput(m_services, m_lines, m_rule).Export(*this);
    // Empty after a cancelled file dialog; the status line then keeps what it said before.
    if (!told.isEmpty())
        tell(told);
}

} // namespace rankery::ui
