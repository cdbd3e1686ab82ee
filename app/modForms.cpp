#include "app/modForms.h"

#include "ui/board/frmSummary.h"
#include "ui/main/frmAbout.h"
#include "ui/results/frmViewResults.h"
#include "ui/widgets/Form.h"

#include "data/DBObject.h"
#include "data/RoundDAO.h"
#include "data/SummaryDAO.h"
#include "render/Render.h"
#include "support/Convert.h"
#include "support/Failure.h"
#include "support/Settings.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <optional>

namespace rankery::app {

namespace {

constexpr const char *Component = "modForms";

constexpr qint64 kSplashMilliseconds = 2000;

// Standings are sorted by score, highest first.
constexpr qint32 kSortOrder = 2;

// Waits until the window is on the screen: a window system may need a few
// rounds of events before it is exposed.
void waitExposed(QWidget &window)
{
    const QDeadlineTimer deadline(500);
    QCoreApplication::processEvents();
    while (!deadline.hasExpired() && window.windowHandle() && !window.windowHandle()->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

} // namespace

bool ShowAbout(ui::Windows &windows)
{
    return support::trap({"ShowAbout", Component}, false, [&] {
        ui::frmAbout &about = windows.form<ui::frmAbout>().load();
        about.cmdClose->setVisible(true);
        about.exec();
        return true;
    });
}

// Ends the splash once it has been shown for two seconds. A timer may fire a
// little early, so the time still missing is waited for again.
void endSplashAfterHold(ui::Windows &windows, const QElapsedTimer &shown,
                        std::function<void()> afterwards)
{
    const qint64 missing = kSplashMilliseconds - shown.elapsed();
    ui::frmAbout *splash = windows.form<ui::frmAbout>().get();
    if (!splash)
        return;
    if (missing > 0) {
        QTimer::singleShot(missing, Qt::PreciseTimer, splash,
                           [&windows, shown, afterwards = std::move(afterwards)]() mutable {
                               endSplashAfterHold(windows, shown, std::move(afterwards));
                           });
        return;
    }
    // Gone first, so that what comes next (a box, say) never sits under it.
    windows.form<ui::frmAbout>().unload();
    support::trapVoid({"ShowSplash", Component}, afterwards);
}

bool ShowSplash(ui::Windows &windows, std::function<void()> afterwards)
{
    return support::trap({"ShowSplash", Component}, false, [&] {
        ui::frmAbout &splash = windows.form<ui::frmAbout>().load();
        splash.cmdClose->setVisible(false);
        splash.show();
        // Counted from when the window system has been asked to map it.
        QElapsedTimer shown;
        shown.start();
        // Painted before the main window is built behind it.
        waitExposed(splash);
        splash.repaint();
        QCoreApplication::processEvents();
        endSplashAfterHold(windows, shown, std::move(afterwards));
        return true;
    });
}

namespace {

// What a board shows, so that new scores can draw it again.
const char *const ShownMode = "rankeryShownMode";
const char *const ShownRound = "rankeryShownRound";
const char *const ShownFirst = "rankeryShownFirst";
const char *const RedrawPending = "rankeryRedrawPending";

void Remember(ui::frmSummary &window, qint32 mode, qint32 firstVisiblePosition,
              const QString &roundId)
{
    window.setProperty(ShownMode, mode);
    window.setProperty(ShownRound, roundId);
    window.setProperty(ShownFirst, firstVisiblePosition);
}

bool DrawAgain(ui::Windows &windows, const ui::frmSummary &window)
{
    return ViewResults(windows, window.property(ShownMode).toInt(),
                       window.property(ShownFirst).toInt(), window.property(ShownRound).toString());
}

void RedrawBoard(ui::Windows &windows)
{
    QPointer<ui::frmSummary> board = windows.form<ui::frmSummary>().get();
    if (!board || !board->isVisible() || !board->property(ShownMode).isValid())
        return;
    // The room sees a spotlight's place alone until it ends: the board is
    // drawn again only afterwards, so that no place shows early.
    if (board->Spotlight().active()) {
        if (!board->property(RedrawPending).toBool()) {
            board->setProperty(RedrawPending, true);
            QTimer::singleShot(250, QCoreApplication::instance(), [&windows, board] {
                if (board) {
                    board->setProperty(RedrawPending, false);
                    RedrawBoard(windows);
                }
            });
        }
        return;
    }
    const ui::frmSummary::RevealState state = board->Reveals();
    if (!DrawAgain(windows, *board))
        return;
    if (ui::frmSummary *drawn = windows.form<ui::frmSummary>().get())
        drawn->RestoreReveals(state);
}

// The standings of a mode of ViewResults and their heading; nothing when
// they could not be read (reported by the stores).
struct Standings
{
    support::ObjectListRef<data::Summary> lines;
    QString title;
};

std::optional<Standings> ReadStandings(ui::Windows &windows, qint32 mode, const QString &roundId)
{
    Standings shown;
    const qint32 scale = windows.services().database.Quiz().rules.scale;
    const support::Settings &settings = windows.services().settings;
    if (mode == 1 || mode == 3) {
        const std::shared_ptr<data::Round> round
            = data::RoundDAO(windows.services().database).GetRound(roundId);
        if (!round)
            return std::nullopt;
        shown.title = QCoreApplication::translate("modForms", "%1 Results").arg(round->RoundName);
        if (round->TieBreak) {
            // The answers, nearest first, with the right one in the heading.
            shown.lines = data::SummaryDAO(windows.services().database).GetTieBreakSummary(*round);
            if (round->MaxScore != 0)
                shown.title += QCoreApplication::translate("modForms", " – right answer %1")
                                   .arg(support::ScoreText(
                                       support::CheckedMul(round->MaxScore, scale), scale));
        } else {
            shown.lines = data::SummaryDAO(windows.services().database)
                              .GetSummaryForRound(roundId, kSortOrder);
        }
    } else {
        shown.lines = data::SummaryDAO(windows.services().database).GetOverallSummary(kSortOrder);
        shown.title = QCoreApplication::translate("modForms", "%1 Results")
                          .arg(settings.QuizTitle.isEmpty() ? QStringLiteral("Rankery")
                                                            : settings.QuizTitle);
    }
    if (!shown.lines)
        return std::nullopt;
    return shown;
}

// An open results list shows the standings it was opened with again, with
// the scores as stored now.
void RefillList(ui::Windows &windows)
{
    ui::frmViewResults *list = windows.form<ui::frmViewResults>().get();
    if (!list || !list->isVisible())
        return;
    const bool round = list->ShownStandings() == ui::ReportPrinter::Standings::Round;
    const std::optional<Standings> shown
        = ReadStandings(windows, round ? 1 : 2, list->ShownRound());
    if (!shown)
        return; // the list keeps what it showed
    list->Refill([&] {
        render::Render().FillResults(*list, *shown->lines, shown->title,
                                     windows.services().database.Quiz().rules.scale);
    });
}

} // namespace

void ShowSavedScores(ui::Windows &windows)
{
    support::trapVoid({"ShowSavedScores", Component}, [&] {
        RedrawBoard(windows);
        RefillList(windows);
    });
}

void ShowNewLook(ui::Windows &windows)
{
    support::trapVoid({"ShowNewLook", Component}, [&] { RedrawBoard(windows); });
}

bool ViewResults(ui::Windows &windows, qint32 mode, qint32 firstVisiblePosition,
                 const QString &roundId)
{
    return support::trap({"ViewResults", Component}, false, [&] {
        if (mode < 1 || mode > 4)
            return false;

        const std::optional<Standings> shown = ReadStandings(windows, mode, roundId);
        if (!shown)
            return false;
        const support::ObjectList<data::Summary> &lines = *shown->lines;
        const QString &title = shown->title;
        const qint32 scale = windows.services().database.Quiz().rules.scale;
        const support::Settings &settings = windows.services().settings;

        render::Render render;
        if (mode == 1 || mode == 2) {
            windows.form<ui::frmViewResults>().unload();
            ui::frmViewResults &window = windows.form<ui::frmViewResults>().load();
            window.SetStandings(mode == 1 ? ui::ReportPrinter::Standings::Round
                                          : ui::ReportPrinter::Standings::Quiz,
                                mode == 1 ? roundId : QString());
            return render.ViewResults(window, lines, title, scale);
        }
        // A board still open from an earlier display is replaced, so the new
        // standings are drawn on an empty board.
        windows.form<ui::frmSummary>().unload();
        if (render.RenderResults(windows.form<ui::frmSummary>().load(), lines, title,
                                 firstVisiblePosition,
                                 render::BoardLookOf(settings, windows.services().programFolder))) {
            Remember(windows.form<ui::frmSummary>().load(), mode, firstVisiblePosition, roundId);
            return true;
        }
        // The room never sees half a board.
        windows.form<ui::frmSummary>().unload();
        return false;
    });
}

} // namespace rankery::app
