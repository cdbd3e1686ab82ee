/*
 * Drives the main window as a user would, by key presses and button clicks, and checks which
 * windows open, what the round selector shows and which questions are asked. The fixture swaps in
 * a recording document opener and an exit handler that counts and throws, so neither a viewer nor
 * the end of the process gets in the way. A test stores its rounds, teams and results, calls
 * openMain and then triggers operations. A modal window holds up the call that opened it, so its
 * answer has to be queued with OnModal first. Message boxes pile up in messages, which loops clear
 * between cases to keep one case from being judged by another's boxes.
 */
#include "app/modCommon.h"
#include "ui/board/frmSummary.h"
#include "ui/entry/frmResultEntry.h"
#include "ui/entry/frmRoundEntry.h"
#include "ui/entry/frmTeamEntry.h"
#include "ui/main/frmMain.h"
#include "ui/results/frmViewResults.h"
#include "ui/settings/frmOptions.h"
#include "ui/widgets/Form.h"
#include "ui/widgets/ImageCombo.h"
#include "ui/widgets/Screen.h"

#include "data/DBObject.h"
#include "data/RoundDAO.h"
#include "support/SettingsTable.h"
#include "support/Utilities.h"
#include "support/Version.h"

#include "tests/common/WindowFixture.h"
#include "tests/ui/NoPrinters.h"
#include "tests/ui/PrintQString.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace rankery::test {
namespace {
using support::MsgAnswer;
using support::MsgButtons;
using support::MsgIcon;
using ui::frmMain;

// The list is a function-local static because recordOpen is a free function with no fixture to
// write to. It therefore outlives a single test, and SetUp has to empty it.
QStringList &openedDocuments()
{
    static QStringList opened;
    return opened;
}

// Notes the name and answers true without starting any program, so a test can check what would
// have been opened.
bool recordOpen(const QString &fileName)
{
    openedDocuments() << fileName;
    return true;
}

class MainWindowTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        // The macro leaves this SetUp if the base class failed fatally; without it the lines below
        // would go on with a half-built fixture.
        ASSERT_NO_FATAL_FAILURE(WindowFixture::SetUp());
        printers.use(std::make_shared<NoPrinters>());
        openedDocuments().clear();
        support::SetDocumentOpener(&recordOpen);
        // The count comes before the throw because nothing after a throw runs. Throwing leaves the
        // exit path where the program would end, while the test process lives on to check exits.
        exitHandler.emplace([this] {
            ++exits;
            throw app::ExitRequested();
        });
    }

    // Loads and shows the window and waits until the window system has exposed it, so that later
    // keys, focus changes and popups act on a window that is really there. A timeout is recorded
    // as a failure but does not stop the caller.
    frmMain &openMain()
    {
        frmMain &main = form<frmMain>().load();
        main.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&main));
        return main;
    }

    // Keys go to a control inside the window: the window must see them first.
    void press(frmMain &main, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(main.cboRounds, key, modifiers);
    }

    // With nothing selected this gives an empty string, so a comparison fails with readable text
    // and no null item is asked for its text.
    QString selectedText(const frmMain &main) const
    {
        const ui::ComboItem item = main.cboRounds->SelectedItem();
        return item.isNull() ? QString() : item.Text();
    }

    // Runs trigger, which must open a modal window, and returns the window's
    // class (the window is closed again at once).
    QString modalOpenedBy(const std::function<void()> &trigger)
    {
        auto opened = std::make_shared<QString>(); // outlives a late answer
        // The handler is queued before trigger runs, since trigger does not return until the modal
        // window has gone. The name comes from the meta-object and carries its namespace, which is
        // why the tests expect strings such as "rankery::ui::frmOptions".
        OnModal(
            [opened](QWidget *modal) {
                *opened = QString::fromLatin1(modal->metaObject()->className());
                // A QDialog is ended with a Rejected result, so whoever ran it sees a cancel. The
                // hide below also covers a modal window that is not a QDialog.
                if (auto *dialog = qobject_cast<QDialog *>(modal))
                    dialog->done(QDialog::Rejected);
                modal->hide();
            },
            3000);
        trigger();
        // Still empty if no modal window was answered, so a comparison with a class name then
        // fails.
        return *opened;
    }

    // How often the exit handler has run; it stays 0 as long as the program was not asked to end.
    int exits = 0;
    // Optional so that it can be built in SetUp, after the base class is ready. The handler
    // captures this, so it must not outlive the fixture; being a member sees to that.
    std::optional<app::ExitHandler> exitHandler;
};

TEST_F(MainWindowTest, OpensWithItsCaptionTheRoundsAndShowAllUnticked)
{
    AddRound(QStringLiteral("General"));
    AddRound(QStringLiteral("Music"));
    AddRound(QStringLiteral("Sport"));
    frmMain &main = openMain();

    EXPECT_EQ(main.windowTitle(), QStringLiteral("Rankery - [%1.%2.%3]")
                                      .arg(version::Major)
                                      .arg(version::Minor)
                                      .arg(version::Revision));
    EXPECT_FALSE(main.chkShowAllRound->isChecked());
    ASSERT_EQ(main.cboRounds->comboItems().Count(), 3);
    // Items count from 1, so Item(3) is the last of the three. The text is the round number in
    // brackets followed by the name.
    EXPECT_EQ(main.cboRounds->comboItems().Item(3).Text(), QStringLiteral("[3] Sport"));
    EXPECT_EQ(selectedText(main), QStringLiteral("[1] General"));
    EXPECT_TRUE(main.cmdDisplayRankery->toolTip().startsWith(QStringLiteral("[F8]")));
}

TEST_F(MainWindowTest, EachButtonShowsItsCaptionAndHintInPlaceAndRunsItsOperation)
{
    AddRound(QStringLiteral("General"));
    frmMain &main = openMain();
    main.chkShowAllRound->setChecked(true);

    // What a click leads to: the modal window it opens, the board, or the
    // exit question (answered No).
    enum class Opens { Modal, Board, ExitQuestion };
    // One row for each button: its texts, its place and what a click should lead to.
    struct Case
    {
        QToolButton *button;
        const char *caption;
        // Null means the exact wording is not pinned down; the loop then just requires that the
        // button has some hint.
        const char *hint;
        // In the units that ui::PxRect takes. The height is not listed because all these buttons
        // share 1140.
        qint32 left, top, width;
        Opens opens;
        // Its meaning depends on opens: the class name of a modal window, the heading of the
        // board, or null for the exit question.
        const char *window;
    };
    // The buttons stand in two columns at 0 and 1575, each 1590 wide, so neighbours overlap by 15
    // units. Enter Results spans both: 1575 + 1590 = 3165. The rows from 3150 down are 1125 apart,
    // again 15 less than the height of 1140. Moving one button means adjusting its neighbours by
    // the same sums.
    const Case cases[] = {
        {main.cmdRoundSetup, "Rounds Setup", "[F2] Add, Edit & Delete Rounds", 0, 45, 1590,
         Opens::Modal, "rankery::ui::frmRoundEntry"},
        {main.cmdTeamSetup, "Teams Setup", "[F3] Enter, Edit & Delete Teams", 1575, 45, 1590,
         Opens::Modal, "rankery::ui::frmTeamEntry"},
        {main.cmdResultsEntry, "Enter Results", "[F6] Enter Results for a Round", 0, 1665, 3165,
         Opens::Modal, "rankery::ui::frmResultEntry"},
        {main.cmdViewResults, "View Round", "View results in a Window", 0, 3150, 1590, Opens::Modal,
         "rankery::ui::frmViewResults"},
        {main.cmdDisplayRound, "Show Round", "[F7] Display Results for Selected Round", 1575, 3150,
         1590, Opens::Board, "General Results"},
        {main.cmdViewRankery, "View Rankery", nullptr, 0, 4275, 1590, Opens::Modal,
         "rankery::ui::frmViewResults"},
        {main.cmdDisplayRankery, "Show Rankery", nullptr, 1575, 4275, 1590, Opens::Board,
         "Rankery Results"},
        {main.cmdConfiguration, "Configuration", "Application Configuration", 0, 5400, 1590,
         Opens::Modal, "rankery::ui::frmOptions"},
        {main.cmdExit, "Exit Application", "Exit Application", 1575, 5400, 1590,
         Opens::ExitQuestion, nullptr},
        {main.cmdNewEvening, "New Evening\u2026", nullptr, 0, 6525, 1590, Opens::Modal,
         "rankery::ui::frmNewEvening"},
        {main.cmdSeason, "Season", "[F9] The season's standings over every evening", 1575, 6525,
         1590, Opens::Modal, "rankery::ui::frmSeason"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(c.button->text(), QString::fromUtf8(c.caption));
        if (c.hint)
            EXPECT_EQ(c.button->toolTip(), QString::fromLatin1(c.hint));
        else
            EXPECT_FALSE(c.button->toolTip().isEmpty());
        EXPECT_EQ(c.button->geometry(), ui::PxRect(c.left, c.top, c.width, 1140));
        EXPECT_FALSE(c.button->icon().isNull());

        // Boxes from the previous row would otherwise count against this one.
        messages.clear();
        switch (c.opens) {
        case Opens::Modal:
            EXPECT_EQ(modalOpenedBy([&] { c.button->click(); }), QString::fromLatin1(c.window));
            EXPECT_TRUE(messages.boxes().empty());
            break;
        case Opens::Board: {
            // The board does not hold up the click as a modal window does, so it can be looked up
            // and inspected directly afterwards.
            c.button->click();
            ui::frmSummary *board = form<ui::frmSummary>().get();
            ASSERT_NE(board, nullptr);
            ASSERT_NE(board->Heading(), nullptr);
            EXPECT_EQ(board->Heading()->text(), QString::fromLatin1(c.window));
            // Unloaded so that the next board row has to open a board of its own and cannot pass
            // on this one.
            form<ui::frmSummary>().unload();
            break;
        }
        case Opens::ExitQuestion:
            c.button->click();
            // The whole list is compared, so a second question would fail as well as a missing
            // one.
            EXPECT_EQ(messages.prompts(),
                      QStringList{QStringLiteral("Are you sure you wish to exit?")});
            EXPECT_EQ(exits, 0);
            break;
        }
    }
    EXPECT_EQ(main.chkShowAllRound->text(), QStringLiteral("Show All Rankings"));
    EXPECT_EQ(main.chkShowAllRound->geometry(), ui::PxRect(0, 2880, 3120, 195));
    EXPECT_EQ(main.cboRounds->geometry(), ui::PxRect(0, 1215, 3165, 390));
    EXPECT_TRUE(main.cboRounds->toolTip().isEmpty());
}

TEST_F(MainWindowTest, TabOrderFollowsTheControlsFromTopToBottom)
{
    frmMain &main = openMain();
    // The expected chain, in order; each control is compared with the one after it.
    const std::vector<QWidget *> order{
        main.cmdRoundSetup,     main.cmdTeamSetup,     main.cboRounds,       main.cmdResultsEntry,
        main.chkShowAllRound,   main.cmdViewResults,   main.cmdDisplayRound, main.cmdViewRankery,
        main.cmdDisplayRankery, main.cmdConfiguration, main.cmdExit,         main.cmdNewEvening};
    // Compares neighbouring pairs, so twelve controls give eleven checks, and the bound i + 1 <
    // size keeps order[i + 1] inside the list. The focus chain also holds widgets that take no
    // focus, so a new widget created between two of these breaks the test even if Tab would skip
    // it.
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        SCOPED_TRACE(order[i]->objectName().toStdString());
        EXPECT_EQ(order[i]->nextInFocusChain(), order[i + 1]);
    }
}

TEST_F(MainWindowTest, PreviousAndNextRoundStopAtBothEnds)
{
    for (const char *name : {"General", "Music", "Sport"})
        AddRound(QString::fromLatin1(name));
    frmMain &main = openMain();

    struct Case
    {
        Qt::Key key;
        const char *selectedAfter;
    };
    // The rows build on one another, each starting from the selection the last one left: 1 stays
    // 1, then 2, 3, stays 3, then back to 2. Reordering them changes the expected texts.
    const Case cases[] = {
        {Qt::Key_F4, "[1] General"}, // already first
        {Qt::Key_F5, "[2] Music"},   {Qt::Key_F5, "[3] Sport"},
        {Qt::Key_F5, "[3] Sport"}, // already last
        {Qt::Key_F4, "[2] Music"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.selectedAfter);
        press(main, c.key);
        EXPECT_EQ(selectedText(main), QString::fromLatin1(c.selectedAfter));
    }
    // A combo box opens its list on F4 by default, so a popup here would mean that the window let
    // the key through.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr); // F4 never reached the combo
}

TEST_F(MainWindowTest, WithoutRoundsRoundOperationsAskForASelection)
{
    AddTeam(QStringLiteral("Owls"));
    frmMain &main = openMain();
    ASSERT_EQ(main.cboRounds->comboItems().Count(), 0);

    // With an empty list there is neither a previous nor a next round, so both keys must leave the
    // selection null.
    press(main, Qt::Key_F4);
    press(main, Qt::Key_F5);
    EXPECT_TRUE(main.cboRounds->SelectedItem().isNull());

    struct Case
    {
        const char *name;
        std::function<void()> trigger;
    };
    // Two keys and one button that all work on the selected round, so that each entrance is shown
    // to ask for one.
    const Case cases[] = {
        {"F6", [&] { press(main, Qt::Key_F6); }},
        {"F7", [&] { press(main, Qt::Key_F7); }},
        {"View Round", [&] { main.cmdViewResults->click(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        c.trigger(); // a window opened here would wait for the watchdog
        // An assertion, because front() below must not be called on an empty list.
        ASSERT_EQ(messages.boxes().size(), 1u);
        const FakeMessageBoxes::Box &box = messages.boxes().front();
        EXPECT_EQ(box.prompt, QStringLiteral("You need to select a round"));
        EXPECT_EQ(box.title, QStringLiteral("Rankery Invalid Entry"));
        EXPECT_EQ(box.icon, MsgIcon::Information);
        EXPECT_EQ(box.buttons, MsgButtons::OK);
    }
    EXPECT_FALSE(form<ui::frmSummary>().isLoaded());

    // The overall standings need no round.
    messages.clear();
    // Owls have no score, but nothing has been scored at all, so no question about missing scores
    // comes up on either way to the standings.
    EXPECT_EQ(modalOpenedBy([&] { main.cmdViewRankery->click(); }),
              QStringLiteral("rankery::ui::frmViewResults"));
    press(main, Qt::Key_F8);
    EXPECT_TRUE(form<ui::frmSummary>().isLoaded());
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(MainWindowTest, FunctionKeysOpenTheirWindowsWhateverTheModifiers)
{
    AddRound(QStringLiteral("General"));
    frmMain &main = openMain();

    struct Case
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *window;
    };
    const Case cases[] = {
        {Qt::Key_F2, Qt::NoModifier, "rankery::ui::frmRoundEntry"},
        {Qt::Key_F2, Qt::ShiftModifier, "rankery::ui::frmRoundEntry"},
        {Qt::Key_F2, Qt::ControlModifier | Qt::AltModifier, "rankery::ui::frmRoundEntry"},
        {Qt::Key_F3, Qt::NoModifier, "rankery::ui::frmTeamEntry"},
        {Qt::Key_F3, Qt::ShiftModifier, "rankery::ui::frmTeamEntry"},
        {Qt::Key_F6, Qt::ShiftModifier, "rankery::ui::frmResultEntry"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        // Several rows share a window name; the modifier value in the trace tells them apart when
        // one fails.
        SCOPED_TRACE(int(c.modifiers));
        EXPECT_EQ(modalOpenedBy([&] { press(main, c.key, c.modifiers); }),
                  QString::fromLatin1(c.window));
    }
    EXPECT_EQ(modalOpenedBy([&] { main.cmdConfiguration->click(); }),
              QStringLiteral("rankery::ui::frmOptions"));
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(MainWindowTest, EveryKeyWorksWhileTheRoundListIsDroppedDown)
{
    for (const char *name : {"General", "Music", "Sport"})
        AddRound(QString::fromLatin1(name));
    QFile guide(programFolder + QStringLiteral("Rankery.PDF"));
    ASSERT_TRUE(guide.open(QIODevice::WriteOnly));
    guide.close();
    frmMain &main = openMain();
    main.chkShowAllRound->setChecked(true);

    // What the key leads to, seen from outside.
    const auto opened = [&](Qt::Key key) -> QString {
        // Gives the visible effect for keys that open no modal window. For F2, F3, F6 and F9 it
        // returns an empty string, which matches the empty outcome in their rows, since the modal
        // class name is what is checked there.
        switch (key) {
        // value(0) gives an empty string when nothing was opened, where indexing an empty list
        // would not be allowed.
        case Qt::Key_F1: return openedDocuments().value(0);
        case Qt::Key_F4:
        case Qt::Key_F5: return selectedText(main);
        case Qt::Key_F7:
        case Qt::Key_F8: {
            const ui::frmSummary *board = form<ui::frmSummary>().get();
            return board && board->isVisible() ? QStringLiteral("board") : QString();
        }
        case Qt::Key_Escape: return messages.prompts().value(0);
        default: return {};
        }
    };
    struct Case
    {
        Qt::Key key;
        const char *modal; // the modal window it opens, or nothing
        QString outcome;
    };
    // F5 stands before F4 on purpose: it moves the selection from 1 to 2, and F4 then moves it
    // back. With F4 first the selection would stay at 1 whether or not the key had worked.
    const Case cases[] = {
        {Qt::Key_F1, "", programFolder + QStringLiteral("Rankery.PDF")},
        {Qt::Key_F2, "rankery::ui::frmRoundEntry", {}},
        {Qt::Key_F3, "rankery::ui::frmTeamEntry", {}},
        {Qt::Key_F5, "", QStringLiteral("[2] Music")},
        {Qt::Key_F4, "", QStringLiteral("[1] General")},
        {Qt::Key_F6, "rankery::ui::frmResultEntry", {}},
        {Qt::Key_F7, "", QStringLiteral("board")},
        {Qt::Key_F8, "", QStringLiteral("board")},
        {Qt::Key_F9, "rankery::ui::frmSeason", {}},
        {Qt::Key_Escape, "", QStringLiteral("Are you sure you wish to exit?")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        openedDocuments().clear();
        messages.clear();
        // The board opened for F7 must not be mistaken for the one F8 has to open.
        form<ui::frmSummary>().unload();
        // The window or board opened by the previous row may have taken the activation, so the
        // main window takes it back before the list is dropped down.
        main.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));

        main.cboRounds->showPopup();
        QWidget *popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        // While a list is down, keys go to the widget with the focus inside the popup and not to
        // the main window. If the popup has no such widget, the popup itself gets the key.
        QWidget *target = popup->focusWidget() ? popup->focusWidget() : popup;
        // The first character decides: an empty name means that no modal window is expected, and
        // the key is then sent without queuing an answer.
        if (*c.modal)
            EXPECT_EQ(modalOpenedBy([&] { QTest::keyClick(target, c.key); }),
                      QString::fromLatin1(c.modal));
        else
            QTest::keyClick(target, c.key);
        EXPECT_EQ(opened(c.key), c.outcome);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr); // the list folded away
    }
}

TEST_F(MainWindowTest, ResultsEntryOpensOnTheSelectedRound)
{
    AddRound(QStringLiteral("General"));
    const QString music = AddRound(QStringLiteral("Music")).RoundID;
    AddTeam(QStringLiteral("Owls"));
    frmMain &main = openMain();
    // Moves to the second round, so an entry window that simply opened on its first round would
    // fail the test.
    press(main, Qt::Key_F5);

    QString selectedInEntry;
    // The handler writes to a local variable by reference; this holds because the click below
    // returns only after the modal window has closed.
    OnModal([&](QWidget *modal) {
        // If some other window opened, the cast gives null, selectedInEntry stays empty and the
        // comparison at the end fails.
        auto *entry = qobject_cast<ui::frmResultEntry *>(modal);
        if (entry && !entry->cboRounds->SelectedItem().isNull())
            selectedInEntry = entry->cboRounds->SelectedItem().Key();
        qobject_cast<QDialog *>(modal)->done(QDialog::Rejected);
    });
    main.cmdResultsEntry->click();
    EXPECT_EQ(selectedInEntry, music);
}

TEST_F(MainWindowTest, AfterRoundSetupTheSelectorShowsTheStoredRoundsAndKeepsItsRound)
{
    const QString general = AddRound(QStringLiteral("General")).RoundID;
    const QString music = AddRound(QStringLiteral("Music")).RoundID;
    frmMain &main = openMain();
    press(main, Qt::Key_F5);
    ASSERT_EQ(selectedText(main), QStringLiteral("[2] Music"));

    OnModal([&](QWidget *modal) {
        // The rounds change while the set-up window is open.
        ExecOn(databasePath(),
               QStringLiteral("UPDATE Rounds SET RoundNumber = 1 WHERE RoundID = '%1';"
                              "UPDATE Rounds SET RoundNumber = 2, RoundName = 'Quick Fire' "
                              "WHERE RoundID = '%2';")
                   .arg(music, general));
        qobject_cast<QDialog *>(modal)->done(QDialog::Rejected);
    });
    press(main, Qt::Key_F2);

    ASSERT_EQ(main.cboRounds->comboItems().Count(), 2);
    EXPECT_EQ(main.cboRounds->comboItems().Item(1).Text(), QStringLiteral("[1] Music"));
    EXPECT_EQ(main.cboRounds->comboItems().Item(2).Text(), QStringLiteral("[2] Quick Fire"));
    EXPECT_EQ(selectedText(main), QStringLiteral("[1] Music")); // Music, renumbered

    // Kept where it was, not put back to the first.
    press(main, Qt::Key_F5);
    // This time the set-up window changes nothing, which separates keeping the selection from
    // falling back to the first round.
    OnModal([](QWidget *modal) { qobject_cast<QDialog *>(modal)->done(QDialog::Rejected); });
    press(main, Qt::Key_F2);
    EXPECT_EQ(selectedText(main), QStringLiteral("[2] Quick Fire"));

    // A round deleted meanwhile: the first again.
    OnModal([&](QWidget *modal) {
        // The id in general belongs to the round now called Quick Fire, which is the selected one,
        // so there is no longer a round to return to and the first takes over.
        ExecOn(databasePath(),
               QStringLiteral("DELETE FROM Rounds WHERE RoundID = '%1'").arg(general));
        qobject_cast<QDialog *>(modal)->done(QDialog::Rejected);
    });
    press(main, Qt::Key_F2);
    EXPECT_EQ(selectedText(main), QStringLiteral("[1] Music"));
}

TEST_F(MainWindowTest, AfterResultEntryTheSelectorShowsTheRoundLastScored)
{
    AddRound(QStringLiteral("General"));
    AddRound(QStringLiteral("Music"));
    AddRound(QStringLiteral("Sport"));
    AddTeam(QStringLiteral("Aces"));
    frmMain &main = openMain();
    struct Case
    {
        const char *what;
        std::vector<Qt::Key> before; // in Result Entry's selector, before a score
        bool score;
        std::vector<Qt::Key> after; // and after it
        const char *selected;
    };
    // The rows build on one another. Entry opens on General; Down twice reaches Sport, which is
    // scored and selected. The next row opens on Sport and moves up to Music without scoring, so
    // Sport stays. The last goes from Sport up twice to General, scores it and moves on to Music;
    // General is selected because looking at a round does not count.
    const Case cases[] = {
        {"Sport scored", {Qt::Key_Down, Qt::Key_Down}, true, {}, "[3] Sport"},
        {"only Music looked at", {Qt::Key_Up}, false, {}, "[3] Sport"},
        {"General scored, then Music looked at",
         {Qt::Key_Up, Qt::Key_Up},
         true,
         {Qt::Key_Down},
         "[1] General"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        OnModal([&](QWidget *modal) {
            auto &window = *qobject_cast<ui::frmResultEntry *>(modal);
            window.cboRounds->setFocus();
            for (Qt::Key key : c.before)
                QTest::keyClick(window.cboRounds, key);
            if (c.score) {
                // Typing a digit in the team list opens a further modal window, so its answer is
                // queued while the entry window's own handler is still running. Return accepts the
                // score.
                OnModal([](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Return); });
                window.lvTeams->setFocus();
                QTest::keyClicks(window.lvTeams, QStringLiteral("5"));
            }
            window.cboRounds->setFocus();
            for (Qt::Key key : c.after)
                QTest::keyClick(window.cboRounds, key);
            // Closes the entry window; until it closes, the F6 press that opened it does not
            // return.
            QTest::keyClick(window.lvTeams, Qt::Key_Escape);
        });
        press(main, Qt::Key_F6);
        EXPECT_EQ(selectedText(main), QString::fromLatin1(c.selected));
    }
}

// Before standings that miss a score, a question; Yes shows them, No (what
// Enter gives) stays in the main window.
TEST_F(MainWindowTest, MissingScoresAskBeforeTheBoardOrTheResultsWindow)
{
    const data::Round music = AddRound(QStringLiteral("Music"));
    const data::Round sport = AddRound(QStringLiteral("Sport"));
    const char *names[] = {"Aces", "Brains", "Cats", "Dogs", "Eels"};
    std::vector<data::Team> teams;
    for (const char *name : names)
        teams.push_back(AddTeam(QString::fromLatin1(name)));
    // Music has a score for Eels alone, so four teams are missing. Sport has Aces, Brains and
    // Cats, so Dogs and Eels are missing there. These are the counts in the two questions below.
    AddResult(music.RoundID, teams[4].TeamID, 3);
    AddResult(sport.RoundID, teams[0].TeamID, 3);
    AddResult(sport.RoundID, teams[1].TeamID, 3);
    AddResult(sport.RoundID, teams[2].TeamID, 3);
    frmMain &main = openMain();
    // The question about one round names the first three missing teams and cuts the rest short
    // with an ellipsis, so Dogs, the fourth, is not named.
    const QString round = QStringLiteral("4 teams have no score for Music: Aces, Brains, "
                                         "Cats\u2026 Show anyway?");
    const QString quiz = QStringLiteral("Teams without a score:\n\nMusic: 4 teams\nSport: 2 "
                                        "teams\n\nShow anyway?");
    struct Case
    {
        const char *what;
        std::function<void()> open;
        // A reference to round or quiz above, which must therefore outlive the table.
        const QString &question;
        bool board; // the board, otherwise the results window
    };
    // F7 and View Round work on the selected round, Music, and ask about it alone; F8 and View
    // Rankery cover the whole quiz and list both rounds. Each question is tried once on the way to
    // the board and once on the way to the results window.
    const Case cases[] = {
        {"F7", [&] { press(main, Qt::Key_F7); }, round, true},
        {"F8", [&] { press(main, Qt::Key_F8); }, quiz, true},
        {"View Round", [&] { main.cmdViewResults->click(); }, round, false},
        {"View Rankery", [&] { main.cmdViewRankery->click(); }, quiz, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // No: nothing opens (a window that did would be left to the watchdog).
        messages.clear();
        messages.answerNext(MsgAnswer::No);
        c.open();
        ASSERT_EQ(messages.prompts(), QStringList{c.question});
        EXPECT_EQ(messages.boxes().front().buttons, MsgButtons::YesNo);
        EXPECT_EQ(messages.boxes().front().defaultButton, support::MsgDefault::Second);
        EXPECT_FALSE(form<ui::frmSummary>().isLoaded());

        messages.clear();
        bool listed = false;
        // The board does not wait, so no modal answer is queued for it; one left over could close
        // a window in a later row.
        if (!c.board) {
            // The results window waits: closed as soon as it is there.
            OnModal([&](QWidget *modal) {
                listed = qobject_cast<ui::frmViewResults *>(modal) != nullptr;
                modal->close();
            });
        }
        messages.answerNext(MsgAnswer::Yes);
        c.open();
        EXPECT_EQ(messages.prompts(), QStringList{c.question});
        // The board is looked up after the call, but the results window has closed by then, so
        // what its handler noted is used.
        EXPECT_EQ(c.board ? form<ui::frmSummary>().isLoaded() : listed, true);
        form<ui::frmSummary>().unload();
        QCoreApplication::processEvents();
    }

    // Every score in: no question.
    for (qint32 i = 0; i < 4; ++i)
        AddResult(music.RoundID, teams[std::size_t(i)].TeamID, 1);
    // Music alone is complete now. Sport still lacks Dogs and Eels, but F7 looks at the selected
    // round, so nothing is asked.
    messages.clear();
    press(main, Qt::Key_F7);
    EXPECT_TRUE(messages.boxes().empty());
    EXPECT_TRUE(form<ui::frmSummary>().isLoaded());
}

// Rounds set up in advance are not asked about: before any score nothing is
// asked, and F8 on an evening half-way through asks only of the rounds played.
TEST_F(MainWindowTest, MissingScoresAskOnlyOfRoundsInPlay)
{
    std::vector<data::Round> rounds;
    for (const char *name : {"Music", "Sport", "Film", "Art"})
        rounds.push_back(AddRound(QString::fromLatin1(name)));
    std::vector<data::Team> teams;
    for (const char *name : {"Aces", "Brains", "Cats"})
        teams.push_back(AddTeam(QString::fromLatin1(name)));
    frmMain &main = openMain();
    // Presses F8, expects the board without a box, and unloads the board so that the next check
    // starts without one. If a box does appear, its text is added to the failure.
    const auto boardShownWithout = [&](const char *what) {
        SCOPED_TRACE(what);
        messages.clear();
        press(main, Qt::Key_F8);
        EXPECT_TRUE(messages.boxes().empty()) << messages.prompts().join('|').toStdString();
        EXPECT_TRUE(form<ui::frmSummary>().isLoaded());
        form<ui::frmSummary>().unload();
        QCoreApplication::processEvents();
    };
    boardShownWithout("no results anywhere");

    // Music is scored for all three teams and Sport for all but Cats, while Film and Art have
    // nothing. One team in one round is therefore missing, which also tries the singular "1 team".
    for (const data::Team &team : teams) {
        AddResult(rounds[0].RoundID, team.TeamID, 4);
        if (team.TeamName != QLatin1String("Cats"))
            AddResult(rounds[1].RoundID, team.TeamID, 5);
    }
    messages.clear();
    messages.answerNext(MsgAnswer::No);
    press(main, Qt::Key_F8);
    EXPECT_EQ(messages.prompts(),
              QStringList{"Teams without a score:\n\nSport: 1 team\n\nShow anyway?"});
    EXPECT_FALSE(form<ui::frmSummary>().isLoaded());

    // Completes Sport. Film and Art are still empty, and that must not bring the question back.
    AddResult(rounds[1].RoundID, teams[2].TeamID, 5);
    boardShownWithout("later rounds empty");
}

TEST_F(MainWindowTest, TheBoardHidesTheTopThreeUnlessShowAllIsTicked)
{
    const QString round = AddRound(QStringLiteral("Music")).RoundID;
    const char *teams[] = {"Owls", "Foxes", "Bears", "Hares", "Crows"};
    // Falls by one for each team, giving 10, 9, 8, 7 and 6. With no ties the positions are 1 to 5,
    // so exactly three lines belong to the top three.
    qint32 score = 10;
    for (const char *team : teams)
        AddResult(round, AddTeam(QString::fromLatin1(team)).TeamID, score--);
    frmMain &main = openMain();

    for (const bool showAll : {false, true}) {
        SCOPED_TRACE(showAll);
        main.chkShowAllRound->setChecked(showAll);
        press(main, Qt::Key_F7);
        ui::frmSummary *board = form<ui::frmSummary>().get();
        ASSERT_NE(board, nullptr);
        ASSERT_NE(board->Heading(), nullptr);
        EXPECT_EQ(board->Heading()->text(), QStringLiteral("Music Results"));

        int topCells = 0, topShown = 0, restShown = 0, restCells = 0;
        using Cell = ui::frmSummary::LineCell;
        for (const render::BoardLine &line : board->Model().Lines()) {
            for (const Cell cell : {Cell::Place, Cell::Team, Cell::Score}) {
                // Asks whether the cell would show if the board did, so the count does not depend
                // on the board's own state on the screen.
                const bool shown = board->Cell(line, cell)->isVisibleTo(board);
                if (line.position <= 3) {
                    ++topCells;
                    topShown += shown;
                } else {
                    // The lines below the top three must show in both rounds of the loop, so their
                    // shown cells are compared with their total.
                    ++restCells;
                    restShown += shown;
                }
            }
        }
        EXPECT_EQ(topCells, 9); // position, team and score of three lines
        EXPECT_EQ(topShown, showAll ? 9 : 0);
        EXPECT_EQ(restShown, restCells);
        form<ui::frmSummary>().unload();
    }
}

// The heading of the board now shown and how many of its lines are hidden,
// once the keys given to the board have been acted on.
struct BoardView
{
    // Empty, with hidden at 0, when no board is visible; a default BoardView therefore stands for
    // "no board".
    QString heading;
    int hidden = 0;
    bool operator==(const BoardView &) const = default;
    // Lets the test library print both values in words when a comparison fails.
    friend std::ostream &operator<<(std::ostream &out, const BoardView &v)
    {
        return out << v.heading.toStdString() << " / " << v.hidden << " hidden";
    }
};

// Takes the Windows registry as a parameter because it is a free function outside the fixture.
BoardView ShownBoard(ui::Windows &windows)
{
    QCoreApplication::processEvents();
    // Processing events does not by itself carry out deletions put off with deleteLater here, so
    // they are delivered explicitly. A board that has been replaced is then gone before the
    // current one is looked up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    BoardView view;
    const ui::frmSummary *board = windows.form<ui::frmSummary>().get();
    if (!board || !board->isVisible())
        return view;
    view.heading = board->Heading()->text();
    // The place cell stands for its whole line. isHidden reads the cell's own flag, so it counts
    // cells hidden on purpose.
    for (const render::BoardLine &line : board->Model().Lines())
        view.hidden += board->Cell(line, ui::frmSummary::LineCell::Place)->isHidden();
    return view;
}

// With the board open the presenter changes the view from the board itself.
TEST_F(MainWindowTest, PresenterKeysOnTheBoardShowTheOtherViews)
{
    const QString music = AddRound(QStringLiteral("Music")).RoundID;
    const QString sport = AddRound(QStringLiteral("Sport")).RoundID;
    // Two opposite orders come from one counter. Owls get 20 - 10 = 10 in Sport and 3 * 10 = 30 in
    // Music, 40 in all; Crows get 14 and 18, 32 in all. The counter drops in the Music line, so
    // the Sport line has to come first to use the same value.
    qint32 score = 10;
    for (const char *team : {"Owls", "Foxes", "Bears", "Hares", "Crows"}) {
        const QString id = AddTeam(QString::fromLatin1(team)).TeamID;
        AddResult(sport, id, 20 - score);
        AddResult(music, id, 3 * score--); // the quiz: Owls first
    }
    settings().QuizTitle = QStringLiteral("The Crown Quiz");
    frmMain &main = openMain();
    main.ListRounds(-1);
    press(main, Qt::Key_F7);

    struct Step
    {
        Qt::Key key;
        BoardView shown;
        const char *selected;
    };
    // The steps follow one another from Music. Right moves to Sport and then stops at the end,
    // Left goes back, and F8 shows the quiz without changing the selected round, which is why F7
    // returns to Music.
    const Step steps[] = {
        {Qt::Key_Right, {QStringLiteral("Sport Results"), 3}, "[2] Sport"},
        {Qt::Key_Right, {QStringLiteral("Sport Results"), 3}, "[2] Sport"}, // the last round
        {Qt::Key_Left, {QStringLiteral("Music Results"), 3}, "[1] Music"},
        {Qt::Key_F8, {QStringLiteral("The Crown Quiz Results"), 3}, "[1] Music"},
        {Qt::Key_F7, {QStringLiteral("Music Results"), 3}, "[1] Music"},
    };
    EXPECT_EQ(ShownBoard(windows), (BoardView{QStringLiteral("Music Results"), 3}));
    for (const Step &s : steps) {
        SCOPED_TRACE(s.key);
        // Looked up afresh in each step, since a change of view may have replaced the board and
        // ShownBoard carries out pending deletions.
        ui::frmSummary *board = form<ui::frmSummary>().get();
        ASSERT_NE(board, nullptr);
        QTest::keyClick(board, '3'); // revealed here, hidden again on the next view
        QTest::keyClick(board, s.key);
        EXPECT_EQ(ShownBoard(windows), s.shown);
        EXPECT_EQ(selectedText(main), QString::fromLatin1(s.selected));
    }
    // Ticked while the board is open on Music; the next view, Sport, must already follow it and
    // hide nothing.
    main.chkShowAllRound->setChecked(true);
    QTest::keyClick(form<ui::frmSummary>().get(), Qt::Key_Right);
    EXPECT_EQ(ShownBoard(windows), (BoardView{QStringLiteral("Sport Results"), 0}));
    EXPECT_TRUE(messages.boxes().empty());
}

// A board that cannot be shown says so once, naming the cause, and the room
// sees no half-drawn board.
TEST_F(MainWindowTest, ABoardThatCannotBeShownSaysWhyOnce)
{
    const QString round = AddRound(QStringLiteral("Music")).RoundID;
    for (const char *team : {"Owls", "Foxes", "Bears"})
        AddResult(round, AddTeam(QString::fromLatin1(team)).TeamID, 10, 1);
    const QString joker = programFolder + QStringLiteral("JOKER.BMP");
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::red);

    // Each row spoils one thing that the board needs and names a piece of text that the error box
    // must contain.
    struct Case
    {
        const char *name;
        std::function<void()> arrange;
        const char *cause; // in the box
    };
    const Case cases[] = {
        {"LabelWidth 0", [this] { settings().LabelWidth = 0; }, "LabelWidth"},
        {"FontSize abc", [this] { settings().FontSize = QStringLiteral("abc"); }, "FontSize"},
        {"FontSize 1e8", [this] { settings().FontSize = QStringLiteral("1e8"); }, "FontSize"},
        {"no Joker picture", [&] { QFile::remove(joker); }, "JOKER.BMP"},
        {"an empty Joker picture",
         [&] {
             // Opening for writing cuts the file to nothing, so the picture exists but holds no
             // bytes.
             QFile file(joker);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         },
         "JOKER.BMP"},
        {"a Joker picture of random bytes",
         [&] {
             QFile file(joker);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(QByteArray("\x42\x4d\x13\x99 not a bitmap at all"));
         },
         "JOKER.BMP"},
        {"a folder for the Joker picture",
         [&] {
             // The file has to go first: a folder cannot be made where a file of the same name
             // stands.
             QFile::remove(joker);
             ASSERT_TRUE(QDir().mkpath(joker));
         },
         "JOKER.BMP"},
        {"a text score",
         [&] { ASSERT_TRUE(ExecOn(databasePath(), "UPDATE Results SET Score = 'ten'")); }, "["},
        {"a total past 32 bits",
         [&] { ASSERT_TRUE(ExecOn(databasePath(), "UPDATE Results SET Score = 2000000000")); },
         "["},
        {"a missing column",
         [&] { ASSERT_TRUE(ExecOn(databasePath(), "ALTER TABLE Results DROP COLUMN Joker")); },
         "Joker"}, // the last: the column stays gone
    };
    frmMain &main = openMain();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // From here to the score update everything a row may have spoiled is put back, so that one
        // fault at a time is in force. The table's columns are not restored.
        settings() = support::DefaultSettings();
        // The folder row leaves a directory behind, which removing a file would not clear; the
        // line below handles the ordinary file. The path must be free before the picture is saved
        // again.
        QDir(joker).removeRecursively();
        QFile::remove(joker);
        ASSERT_TRUE(picture.save(joker, "BMP"));
        ASSERT_TRUE(ExecOn(databasePath(), "UPDATE Results SET Score = 10"));
        // An ASSERT inside a lambda returns from that lambda alone. The macro passes the failure
        // on and stops the test before it judges a row that was never set up.
        ASSERT_NO_FATAL_FAILURE(c.arrange());
        messages.clear();
        press(main, Qt::Key_F8);
        ASSERT_EQ(messages.boxes().size(), 1u);
        EXPECT_TRUE(messages.boxes()[0].prompt.contains(QLatin1String(c.cause)))
            << messages.boxes()[0].prompt.toStdString();
        EXPECT_EQ(messages.boxes()[0].title, QStringLiteral("Rankery Error"));
        // A default BoardView means that no visible board is left behind after the error.
        EXPECT_EQ(ShownBoard(windows), BoardView());
    }
}

TEST_F(MainWindowTest, F1OpensTheGuideInTheProgramFolder)
{
    // An empty file is enough, because the recording opener never reads it.
    QFile guide(programFolder + QStringLiteral("Rankery.PDF"));
    ASSERT_TRUE(guide.open(QIODevice::WriteOnly));
    guide.close();
    frmMain &main = openMain();
    press(main, Qt::Key_F1);
    EXPECT_EQ(openedDocuments(), QStringList{programFolder + QStringLiteral("Rankery.PDF")});

    // A missing guide opens nothing and says nothing.
    ASSERT_TRUE(QFile::remove(programFolder + QStringLiteral("Rankery.PDF")));
    press(main, Qt::Key_F1);
    // The one entry is from the first press; the second must not have added another.
    EXPECT_EQ(openedDocuments().size(), 1);
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(MainWindowTest, ExitAsksFirstAndEndsOnlyOnYes)
{
    AddRound(QStringLiteral("General"));
    frmMain &main = openMain();

    // The first question is reached by Escape and the second by the button, so both ways of
    // leaving are shown to ask.
    messages.answerNext(MsgAnswer::No);
    press(main, Qt::Key_Escape);
    ASSERT_EQ(messages.boxes().size(), 1u);
    const FakeMessageBoxes::Box &box = messages.boxes().front();
    EXPECT_EQ(box.prompt, QStringLiteral("Are you sure you wish to exit?"));
    EXPECT_EQ(box.title, QStringLiteral("Exit Application"));
    EXPECT_EQ(box.buttons, MsgButtons::YesNo);
    EXPECT_EQ(box.icon, MsgIcon::None);
    EXPECT_EQ(exits, 0);
    EXPECT_TRUE(main.isVisible());
    // GetRoundList gives null once the connection is closed, so a list here shows that asking
    // alone did not close it.
    EXPECT_NE(data::RoundDAO(connection()).GetRoundList(), nullptr); // the database is still open

    messages.answerNext(MsgAnswer::Yes);
    main.cmdExit->click();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(data::RoundDAO(connection()).GetRoundList(), nullptr); // closed on the way out
}

TEST_F(MainWindowTest, RefusesToBeClosed)
{
    frmMain &main = openMain();
    // close() returns false when the window ignored the close event, and the window then stays.
    EXPECT_FALSE(main.close());
    // A new event starts out accepted, so finding it not accepted proves that the window refused
    // it.
    QCloseEvent request; // as the window system sends for the close box
    QCoreApplication::sendEvent(&main, &request);
    EXPECT_FALSE(request.isAccepted());
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(exits, 0);
}

} // namespace
} // namespace rankery::test
