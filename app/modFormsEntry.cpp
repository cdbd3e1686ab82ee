// The launchers of the set-up and entry windows.
#include "app/modForms.h"
#include "ui/entry/frmEntry.h"
#include "ui/entry/frmResultEntry.h"
#include "ui/entry/frmRoundEntry.h"
#include "ui/entry/frmTeamEntry.h"
#include "ui/widgets/Form.h"
#include "ui/widgets/ImageCombo.h"
#include "ui/widgets/ListView.h"

#include "data/DBObject.h"
#include "data/RoundDAO.h"
#include "data/TeamDAO.h"
#include "support/Failure.h"

#include <QLineEdit>

namespace rankery::app {

namespace {
// Three launchers share one path: load the window, clear its lists, fill them through the DAOs,
// then run it with exec(), which returns once the window is closed. A list that cannot be read
// makes the launcher return false before exec(), so a half-filled window is not opened. Their true
// says that the window was filled and run, not that the user changed anything. Asking for a single
// score is handed on to ui::AskScore instead. Each body runs inside support::trap, with false as
// the result for a failure.
constexpr const char *Component = "modForms";
} // namespace

bool RoundEntry(ui::Windows &windows)
{
    return support::trap({"RoundEntry", Component}, false, [&] {
        ui::frmRoundEntry &window = windows.form<ui::frmRoundEntry>().load();
        // load() can give back the window that is already open, so the old rows go first;
        // otherwise a refill would list each round twice.
        window.lvRounds->listItems().Clear();
        const auto rounds = data::RoundDAO(windows.services().database).GetRoundList();
        if (!rounds)
            return false;
        for (const auto &round : rounds->elements())
            ui::frmRoundEntry::AddRow(window.lvRounds->listItems(), *round);
        // Called again from inside the open window after a move: refill only.
        if (!window.isVisible())
            window.exec();
        return true;
    });
}

bool TeamEntry(ui::Windows &windows)
{
    return support::trap({"TeamEntry", Component}, false, [&] {
        ui::frmTeamEntry &window = windows.form<ui::frmTeamEntry>().load();
        window.lvTeams->listItems().Clear();
        const auto teams = data::TeamDAO(windows.services().database).GetTeamList();
        if (!teams)
            return false;
        for (const auto &team : teams->elements())
            ui::frmTeamEntry::AddRow(window.lvTeams->listItems(), *team);
        window.exec();
        return true;
    });
}

bool ResultEntry(ui::Windows &windows, const QString &roundId)
{
    return support::trap({"ResultEntry", Component}, false, [&] {
        ui::frmResultEntry &window = windows.form<ui::frmResultEntry>().load();
        window.cboRounds->comboItems().Clear();
        window.lvTeams->listItems().Clear();

        const auto teams = data::TeamDAO(windows.services().database).GetTeamList();
        if (!teams)
            return false;
        for (const auto &team : teams->elements()) {
            ui::ListItem row = window.lvTeams->listItems().Add(team->TeamID, team->TeamName);
            // Starting values for a team; with no rounds stored, GetResultsForRound is not called
            // and these stay.
            row.setSubItems(1, QStringLiteral("0"));
            row.setSubItems(2, QStringLiteral("N"));
        }
        window.txtOutOf->setText(QString::number(window.lvTeams->listItems().Count()));

        const auto rounds = data::RoundDAO(windows.services().database).GetRoundList();
        if (!rounds)
            return false;
        for (const auto &round : rounds->elements()) {
            ui::ComboItem item
                = window.cboRounds->comboItems().Add(round->RoundID, round->RoundName);
            // An empty roundId selects nothing here; the step after the loop then picks the first
            // round.
            if (!roundId.isEmpty() && roundId == round->RoundID)
                item.setSelected(true);
        }
        if (roundId.isEmpty() && window.cboRounds->comboItems().Count() > 0)
            window.cboRounds->comboItems().Item(1).setSelected(true);

        // Without rounds the window still opens, showing the teams alone, even if a roundId was
        // given. With rounds but an unknown roundId, the raise below ends the launch before
        // exec().
        if (window.cboRounds->comboItems().Count() > 0) {
            const ui::ComboItem selected = window.cboRounds->SelectedItem();
            if (selected.isNull())
                support::raise(support::err::ObjectNotSet); // no round has that identifier
            window.GetResultsForRound(selected.Key());
        }
        // Counted only after the selected round's results have been asked for, so that the number
        // belongs to that round.
        window.txtEntered->setText(QString::number(window.CountEntries()));
        window.exec();
        return true;
    });
}

bool GetEntry(ui::Windows &windows, qint32 &score, bool &joker)
{
    // The fourth argument picks the other overload; without it this would call itself endlessly.
    return GetEntry(windows, score, joker, ui::ScoreRequest());
}

bool GetEntry(ui::Windows &windows, qint32 &score, bool &joker, const ui::ScoreRequest &request)
{
    return support::trap({"GetEntry", Component}, false,
                         [&] { return ui::AskScore(windows, score, joker, request); });
}

} // namespace rankery::app
