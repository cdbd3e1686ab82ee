/*
 * Runs the operator's main window, where clicks and function keys alike become an operation number
 * that FormOperation carries out. Clicks bring the number given to addButton; keys are caught by
 * an event filter on the whole application and translated by OperationForKey. The operations open
 * other windows through m_services, move the round selector or end the program. The chosen round
 * is held in cboRounds, which ListRounds refills from the database and the round operations read
 * by key.
 */
#include "ui/main/frmMain.h"

#include "ui/board/MissingScores.h"
#include "ui/main/frmAbout.h"
#include "ui/season/frmNewEvening.h"
#include "ui/season/frmSeason.h"
#include "ui/settings/frmOptions.h"
#include "ui/widgets/Form.h"
#include "ui/widgets/ImageCombo.h"
#include "ui/widgets/Pictures.h"
#include "ui/widgets/Screen.h"
#include "ui/widgets/Shell.h"
#include "ui/widgets/Window.h"

#include "data/DBObject.h"
#include "data/EveningHistory.h"
#include "data/RoundDAO.h"
#include "support/Failure.h"
#include "support/Logging.h"
#include "support/MessageBox.h"
#include "support/Settings.h"
#include "support/Utilities.h"
#include "support/Version.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace rankery::ui {

namespace {

constexpr const char *Component = "frmMain";

// The right column starts at 1575, so the two columns overlap by 15 units and end at 1575 + 1590 =
// 3165, the width of the window.
constexpr qint32 kButtonWidth = 1590;
constexpr qint32 kButtonHeight = 1140;

} // namespace

frmMain::frmMain(const Services &services, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmMain"));
    // The height comes to 6555 + 1140 = 7695; the last button row starts at 6525 and ends at 7665,
    // just inside it.
    setFixedSize(Px(3165), Px(6555 + kButtonHeight));

    // Must precede the event filter, which reads cboRounds for key events and would otherwise use
    // a pointer not yet set.
    createControls();

    // The window sees every key before the focused control, including those
    // of inner parts created later and of the round list while it is dropped
    // down (a window of its own).
    qApp->installEventFilter(this);

    fitCaptions();
    Form_Load();
}

// The operation number is copied into the click handler, so it is fixed for the life of the
// button. The window owns the button as its parent.
QToolButton *frmMain::addButton(const char *name, const QString &caption, const QString &tooltip,
                                const QString &picture, qint32 left, qint32 top, qint32 width,
                                qint32 operation)
{
    auto *b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setToolTip(tooltip);
    b->setIcon(ButtonPicture(picture));
    b->setIconSize(QSize(48, 48));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // A QToolButton by default takes the focus through Tab alone; this lets a click give it the
    // focus too.
    b->setFocusPolicy(Qt::StrongFocus);
    b->setGeometry(PxRect(left, top, width, kButtonHeight));
    connect(b, &QToolButton::clicked, this, [this, operation] { FormOperation(operation); });
    return b;
}

// Created in tab order.
void frmMain::createControls()
{
    cmdRoundSetup
        = addButton("cmdRoundSetup", tr("Rounds Setup"), tr("[F2] Add, Edit & Delete Rounds"),
                    QStringLiteral("RoundSetup"), 0, 45, kButtonWidth, 1);
    cmdTeamSetup
        = addButton("cmdTeamSetup", tr("Teams Setup"), tr("[F3] Enter, Edit & Delete Teams"),
                    QStringLiteral("TeamSetup"), 1575, 45, kButtonWidth, 2);

    cboRounds = new ImageCombo(this);
    cboRounds->setObjectName(QStringLiteral("cboRounds"));
    cboRounds->setGeometry(PxRect(0, 1215, 3165, 390));

    cmdResultsEntry
        = addButton("cmdResultsEntry", tr("Enter Results"), tr("[F6] Enter Results for a Round"),
                    QStringLiteral("ResultsEntry"), 0, 1665, 3165, 4);

    chkShowAllRound = new QCheckBox(tr("Show All Rankings"), this);
    chkShowAllRound->setObjectName(QStringLiteral("chkShowAllRound"));
    chkShowAllRound->setGeometry(PxRect(0, 2880, 3120, 195));
    chkShowAllRound->setChecked(false);

    cmdViewResults = addButton("cmdViewResults", tr("View Round"), tr("View results in a Window"),
                               QStringLiteral("ViewResults"), 0, 3150, kButtonWidth, 7);
    cmdDisplayRound = addButton("cmdDisplayRound", tr("Show Round"),
                                tr("[F7] Display Results for Selected Round"),
                                QStringLiteral("DisplayRound"), 1575, 3150, kButtonWidth, 5);
    cmdViewRankery
        = addButton("cmdViewRankery", tr("View Rankery"), tr("View overall results in a Window"),
                    QStringLiteral("ViewRankery"), 0, 4275, kButtonWidth, 8);
    cmdDisplayRankery
        = addButton("cmdDisplayRankery", tr("Show Rankery"), tr("[F8] Display Overall Results"),
                    QStringLiteral("DisplayRankery"), 1575, 4275, kButtonWidth, 6);
    cmdConfiguration
        = addButton("cmdConfiguration", tr("Configuration"), tr("Application Configuration"),
                    QStringLiteral("Configuration"), 0, 5400, kButtonWidth, 3);
    cmdExit = addButton("cmdExit", tr("Exit Application"), tr("Exit Application"),
                        QStringLiteral("Exit"), 1575, 5400, kButtonWidth, 14);
    // The season's row, below the evening's own buttons.
    cmdNewEvening = addButton("cmdNewEvening", tr("New Evening\u2026"),
                              tr("Keep this evening for the season and start the next"),
                              QStringLiteral("Add"), 0, 6525, kButtonWidth, 16);
    cmdSeason
        = addButton("cmdSeason", tr("Season"), tr("[F9] The season's standings over every evening"),
                    QStringLiteral("DisplayRankery"), 1575, 6525, kButtonWidth, 15);
}

// Captions in a longer language may need wider buttons: the two columns
// widen alike and the window with them. The English ones fit.
void frmMain::fitCaptions()
{
    // The buttons that fill half the width. One added to the window must be added here as well, or
    // it keeps its place and width while its neighbours grow.
    const QList<QToolButton *> halves{
        cmdRoundSetup,     cmdTeamSetup,     cmdViewResults, cmdDisplayRound, cmdViewRankery,
        cmdDisplayRankery, cmdConfiguration, cmdExit,        cmdNewEvening,   cmdSeason};
    // The caption is drawn inside the button's frame; a little room to spare
    // keeps it off the edges.
    const int frame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 4;
    int needed = 0;
    for (const QToolButton *button : halves)
        needed = std::max(needed, button->fontMetrics().horizontalAdvance(button->text()) + frame);
    // The half-width buttons are equally wide, so one stands for the rest. With buttons of 106
    // pixels and a longest caption needing 120, growth is 14: each button gains 14, the right
    // column moves by 14 and the window gains 28.
    const int growth = needed - cmdRoundSetup->width();
    if (growth <= 0)
        return;
    // Read before the loop, because cmdTeamSetup is itself moved there and later buttons must
    // still be compared with the old column edge.
    const int right = cmdTeamSetup->x();
    for (QToolButton *button : halves)
        button->setGeometry(button->x() >= right ? button->x() + growth : button->x(), button->y(),
                            button->width() + growth, button->height());
    for (QWidget *across :
         std::initializer_list<QWidget *>{cboRounds, cmdResultsEntry, chkShowAllRound})
        across->resize(across->width() + 2 * growth, across->height());
    // The size is fixed, so both limits have to be moved; a plain resize would be held at the old
    // width.
    setFixedSize(width() + 2 * growth, height());
}

void frmMain::Form_Load()
{
    ListRounds(-1);
    setWindowTitle(QStringLiteral("%1 - [%2]")
                       .arg(QString::fromUtf8(version::ProductName), frmAbout::VersionText()));
}

// Modifiers are not looked at, so Shift+F2 gives the same operation as F2. Operations 3, 7, 8 and
// 16 have no key, while 9, 12 and 13 have a key but no button.
qint32 frmMain::OperationForKey(int key)
{
    switch (key) {
    case Qt::Key_F1: return 9;
    case Qt::Key_F2: return 1;
    case Qt::Key_F3: return 2;
    case Qt::Key_F4: return 12;
    case Qt::Key_F5: return 13;
    case Qt::Key_F6: return 4;
    case Qt::Key_F7: return 5;
    case Qt::Key_F8: return 6;
    case Qt::Key_F9: return 15;
    case Qt::Key_Escape: return 14;
    default: return 0;
    }
}

// Clicks and keys both arrive here, and the whole switch runs inside one trap under this method's
// name. A number without a case does nothing.
void frmMain::FormOperation(qint32 operation)
{
    support::trapVoid({"FormOperation", Component}, [&] {
        switch (operation) {
        case 1: {
            // The selector keeps the round it showed, while that round exists.
            const ComboItem selected = cboRounds->SelectedItem();
            // The key is copied out as text now, because refilling the selector clears its items.
            const QString shown = selected.isNull() ? QString() : selected.Key();
            if (m_services.shell.RoundEntry()) {
                // This selects the first round. If the round shown before has been deleted,
                // SelectRound finds no match and the first one stays selected.
                ListRounds(-1);
                SelectRound(shown);
            }
            break;
        }
        case 2: m_services.shell.TeamEntry(); break;
        case 3: m_services.windows.form<frmOptions>().load().exec(); break;
        case 4:
            if (NeedsSelectedRound()) {
                // Afterwards the selector shows the round last scored there.
                const quint64 saved = m_services.evening.scoresSaved;
                m_services.shell.ResultEntry(SelectedRoundId());
                if (m_services.evening.scoresSaved != saved)
                    SelectRound(m_services.evening.lastScoredRound);
            }
            break;
        case 5:
            // The order matters: the selection is checked first, so the round's key is never asked
            // of an empty selection.
            if (NeedsSelectedRound() && ShowAnyway(SelectedRoundId()))
                ShowBoard(3, SelectedRoundId());
            break;
        case 6:
            // An empty round id stands for the overall standings rather than a single round.
            if (ShowAnyway(QString()))
                ShowBoard(4, QString());
            break;
        case 7:
            if (NeedsSelectedRound() && ShowAnyway(SelectedRoundId()))
                m_services.shell.ViewResults(1, 0, SelectedRoundId());
            break;
        case 8:
            if (ShowAnyway(QString()))
                m_services.shell.ViewResults(2, 0, QString());
            break;
        case 9:
            // The file name is appended without a separator, so whichever folder is used must
            // already end in one. The shared folder is preferred, with the program folder taken
            // when it is empty.
            support::Utilities().OpenFile((m_services.sharedFolder.isEmpty()
                                               ? m_services.programFolder
                                               : m_services.sharedFolder)
                                          + QStringLiteral("Rankery.PDF"));
            break;
        case 12: SelectRelativeRound(-1); break;
        case 13: SelectRelativeRound(1); break;
        case 14:
            if (support::MsgBox(tr("Are you sure you wish to exit?"), support::MsgButtons::YesNo,
                                support::MsgIcon::None, tr("Exit Application"))
                == support::MsgAnswer::Yes)
                m_services.shell.ExitApp();
            break;
        case 15: ShowSeason(); break;
        case 16: NewEvening(); break;
        default: break;
        }
    });
}

bool frmMain::ListRounds(qint32 position)
{
    return support::trap({"ListRounds", Component}, false, [&] {
        ComboItems &items = cboRounds->comboItems();
        items.Clear();
        const support::ObjectListRef<data::Round> rounds
            = data::RoundDAO(m_services.database).GetRoundList();
        // The items have been cleared by now, so when no list is returned the selector stays
        // empty.
        if (!rounds)
            return false;
        for (const auto &round : rounds->elements()) {
            // The round's id is the key that SelectRound looks for; the text is for display, so
            // round 3 named "Music" reads "[3] Music".
            ComboItem item = items.Add(
                round->RoundID,
                QStringLiteral("[%1] %2").arg(round->RoundNumber).arg(round->RoundName));
            // Index() counts from 1. A position beyond the last round matches no item, and nothing
            // is selected here.
            if (position != -1 && item.Index() == position)
                item.setSelected(true);
        }
        if (position == -1 && items.Count() > 0)
            items.Item(1).setSelected(true);
        return true;
    });
}

void frmMain::ShowBoard(qint32 mode, const QString &roundId)
{
    // Taken before the attempt, so that a failure which wrote a report can be told from one that
    // wrote none.
    const qint64 reports = m_services.log.ErrorCount();
    if (m_services.shell.ViewResults(mode, FirstVisiblePosition(), roundId))
        return;
    // A board that cannot be shown says why, once: in debug mode the report
    // has shown its own box already.
    if (m_services.log.ErrorCount() == reports
        || m_services.settings.DebugMode == QStringLiteral("1"))
        return;
    support::MsgBox(tr("The board cannot be shown.\n\n") + m_services.log.MessageText(),
                    support::MsgButtons::OK, support::MsgIcon::Exclamation, tr("Rankery Error"));
}

void frmMain::NewEvening()
{
    // Unloaded before it is loaded, so that the dialog starts afresh and not with an earlier use's
    // archive path, which is tested below.
    m_services.windows.form<frmNewEvening>().unload();
    frmNewEvening &window = m_services.windows.form<frmNewEvening>().load();
    // The result of exec() is not used: a filled ArchivePath is the sign that the evening was put
    // away and the rounds have to be read again.
    window.exec();
    // Still there until the event loop deletes it.
    if (!window.ArchivePath().isEmpty())
        ListRounds(-1);
}

void frmMain::ShowSeason()
{
    m_services.windows.form<frmSeason>().unload();
    frmSeason &window = m_services.windows.form<frmSeason>().load();
    window.Form_Load();
    window.exec();
}

// Returns true when a round is selected, despite how the name reads; otherwise it tells the
// operator and returns false, and the calling operation stops.
bool frmMain::NeedsSelectedRound()
{
    if (!cboRounds->SelectedItem().isNull())
        return true;
    support::MsgBox(tr("You need to select a round"), support::MsgButtons::OK,
                    support::MsgIcon::Information, tr("Rankery Invalid Entry"));
    return false;
}

void frmMain::SelectRelativeRound(qint32 step)
{
    ComboItems &items = cboRounds->comboItems();
    if (items.Count() == 0)
        return;
    const ComboItem selected = cboRounds->SelectedItem();
    // With nothing selected, "next" starts before the first item.
    const qint32 position = selected.isNull() ? 0 : selected.Index();
    // There is no wrap-around. With five rounds and the fifth selected, a step of 1 gives 6 and is
    // ignored; with nothing selected, a step of -1 gives -1 and is ignored too.
    const qint32 target = position + step;
    if (target >= 1 && target <= items.Count())
        items.Item(target).setSelected(true);
}

qint32 frmMain::FirstVisiblePosition() const
{
    // 4 keeps places 1 to 3 hidden until they are revealed on the board.
    return chkShowAllRound->isChecked() ? 0 : 4;
}

bool frmMain::ShowAnyway(const QString &roundId)
{
    if (!ShowDespiteMissingScores(m_services.database, roundId))
        return false;
    // The question's box has handed the keyboard back to this window. The
    // window opened next takes this one as the one to hand it back to when
    // it closes, so the keyboard must have arrived here first: without a
    // window manager that takes a round of events.
    const QDeadlineTimer deadline(500);
    // User input is held back, so no click or key can start a second operation in the middle of
    // this one. The wait also ends when the window is hidden or after 500 ms, since activation may
    // never come; the standings are then shown all the same.
    while (!isActiveWindow() && isVisible() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    return true;
}

void frmMain::SelectRound(const QString &roundId)
{
    ComboItems &items = cboRounds->comboItems();
    for (qint32 i = 1; i <= items.Count(); ++i) {
        // The loop does not stop at a match, so the last of several equal keys would win. Without
        // a match the selection stays as it is.
        if (items.Item(i).Key() == roundId)
            items.Item(i).setSelected(true);
    }
}

// Needs a selected round: the item is not checked for null, so callers go through
// NeedsSelectedRound first.
QString frmMain::SelectedRoundId() const
{
    return cboRounds->SelectedItem().Key();
}

bool frmMain::ownsWidget(QObject *object) const
{
    // A filter on the application also sees objects that are not widgets; this test is what makes
    // the cast below valid.
    if (!object->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(object);
    // isAncestorOf does not look beyond one window, so keys typed in a dialog opened from here are
    // left alone. For the same reason the dropped list, a separate window, needs its own test.
    return widget == this || isAncestorOf(widget) || isInDroppedList(object);
}

bool frmMain::isInDroppedList(QObject *object) const
{
    if (!object->isWidgetType())
        return false;
    // The comparison with this window below matters if the view has no window of its own: each
    // control here would then count as part of the list.
    const QWidget *list = cboRounds->view() ? cboRounds->view()->window() : nullptr;
    return list && list != this && list->isVisible()
           && static_cast<QWidget *>(object)->window() == list;
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Every event of the application passes through here, so the cheap test of the type comes
    // before the search for the widget.
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        || !ownsWidget(watched))
        return QWidget::eventFilter(watched, event);

    auto *key = static_cast<QKeyEvent *>(event);
    if (type == QEvent::ShortcutOverride) {
        // The dropped list would take F4 and Escape here, before their key
        // press; claiming them makes the press come to this window.
        if (OperationForKey(key->key()) == 0)
            return false;
        // Accepting a ShortcutOverride asks Qt to deliver the key as an ordinary key press, which
        // then comes back through this filter and runs the operation.
        key->accept();
        return true;
    }
    const bool inDroppedList = isInDroppedList(watched);
    if (type == QEvent::KeyPress) {
        const qint32 operation = OperationForKey(key->key());
        if (operation == 0)
            return false;
        // The list folds away first, as it would on a click elsewhere.
        if (inDroppedList)
            cboRounds->hidePopup();
        // Returning true after this ends the delivery. An unaccepted key would otherwise climb to
        // the parent widgets, pass this filter again and run the operation once more.
        FormOperation(operation);
        return true;
    }
    if (inDroppedList)
        return false; // the open list moves on key presses alone
    // Key releases never reach the controls, except the Space release that
    // makes a focused button or check box act.
    const bool buttonSpace
        = key->key() == Qt::Key_Space && qobject_cast<QAbstractButton *>(watched) != nullptr;
    return !buttonSpace;
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // The program ends only through the exit operation.
    event->ignore();
}

void frmMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    CentreWindow(*this, nullptr);
    // Delayed until the event loop runs again, after the show event has been dealt with. Having
    // this window as its context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this] {
        activateWindow();
        raise();
        cmdRoundSetup->setFocus(Qt::ActiveWindowFocusReason);
    });
}

} // namespace rankery::ui
