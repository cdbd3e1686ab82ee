/*
 * Drives the score dialog with key presses and clicks, then checks what it leaves behind: its Tag,
 * its visibility, the text in the score field, the numbers handed to the save callback and the
 * message boxes that were raised. A test opens the form, may hand it a ScoreRequest, confirms or
 * cancels, and unloads the form before a further pass shows it again. The later tests turn the
 * half-point setting on, where a saved score counts halves, so 7.5 is saved as 15.
 */
#include "ui/widgets/QtMessageBoxService.h"

#include "support/Convert.h"
#include "support/MessageBox.h"

#include "tests/ui/EntryFixture.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using namespace rankery;
using rankery::support::MsgButtons;
using rankery::support::MsgIcon;
using rankery::ui::frmEntry;

namespace {

class ScoreDialog : public test::EntryFixture
{
protected:
    // The text goes in after the form is shown. Tests about what showing itself does with the
    // score, such as selecting it, therefore load the form and fill it in themselves before
    // calling show().
    frmEntry &Open(const QString &score)
    {
        frmEntry &dialog = ShowForm<frmEntry>();
        dialog.txtScore->setText(score);
        return dialog;
    }
};

// Counts the key releases that reach a control.
class ReleaseCounter : public QObject
{
public:
    int releases = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyRelease)
            ++releases;
        // Returning false lets the event go on to the control, so counting does not change what is
        // being tested.
        return false;
    }
};

TEST_F(ScoreDialog, RefusesTextThatIsNotANumber)
{
    for (const char *text : {"", "abc", "   ", "7 points", "--3"}) {
        SCOPED_TRACE(text);
        // Boxes pile up across passes, so the list is emptied to make the count of one below
        // belong to this text alone.
        messages.clear();
        frmEntry &dialog = Open(QString::fromLatin1(text));
        dialog.cmdOK->click();
        // An ASSERT, because front() on an empty list would be undefined.
        ASSERT_EQ(messages.boxes().size(), 1u);
        const auto &box = messages.boxes().front();
        EXPECT_EQ(box.prompt, QStringLiteral("Score must be a numeric value"));
        EXPECT_EQ(box.title, QStringLiteral("Rankery Error"));
        EXPECT_EQ(box.buttons, MsgButtons::OK);
        EXPECT_EQ(box.icon, MsgIcon::Information);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.txtScore->text(), QString::fromLatin1(text));
        EXPECT_NE(dialog.Tag, QStringLiteral("OK"));
        form<frmEntry>().unload();
        Flush();
    }
}

// No request is set here, so neither a maximum nor a save callback plays a part. The field keeps
// the text exactly as typed, blanks and exponent included, which is why reading a number out of it
// is still left to do.
TEST_F(ScoreDialog, AcceptsAnyNumberWithin32BitsAndLeavesItsConversionToTheCaller)
{
    for (const char *text : {"0", "-3", "1e3", "12.5", " 7 ", "2147483647", "-2147483648"}) {
        SCOPED_TRACE(text);
        frmEntry &dialog = Open(QString::fromLatin1(text));
        dialog.cmdOK->click();
        EXPECT_EQ(dialog.Tag, QStringLiteral("OK"));
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.txtScore->text(), QString::fromLatin1(text));
        form<frmEntry>().unload();
        Flush();
    }
    // The list is not cleared inside the loop, so this one check covers every text above.
    EXPECT_TRUE(messages.boxes().empty());
}

// What the dialog refuses besides text that is no number, and what it takes
// right at the edge. The refused text stays as typed for another try.
TEST_F(ScoreDialog, RefusesScoresBeyond32BitsAndAboveTheRoundsMaximum)
{
    const QString range
        = QStringLiteral("Score must be a whole number from -2147483648 to 2147483647");
    const QString aboveTen = QStringLiteral(
        "Score must not be more than 10, the most a team can score in this round (before its "
        "Joker doubles it)");
    struct Case
    {
        const char *typed;
        // Compared with the score as typed, before any doubling by the Joker: 10 with the Joker
        // passes a maximum of 10. With 0 the 32-bit range still applies.
        qint32 maxScore;
        bool joker;
        QString refusal; // empty: accepted
    };
    // Both limits look at the rounded score. 2147483647.5 becomes 2147483648, one past the largest
    // qint32, and 10.6 becomes 11 and is refused, while 10.4 becomes 10 and passes.
    const Case cases[] = {
        {"99999999999", 0, false, range},
        {"3e9", 0, false, range},
        {"-2147483649", 0, false, range},
        {"2147483647.5", 0, false, range}, // rounds beyond the range
        {"11", 10, false, aboveTen},
        {"77", 10, true, aboveTen},
        {"10.6", 10, false, aboveTen}, // rounds to 11
        {"10", 10, true, {}}, // the maximum itself, even doubled by the Joker
        {"10.4", 10, false, {}},
        {"-5", 10, false, {}}, // negative scores stay allowed
        {"500", 0, false, {}}, // 0: no limit
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        messages.clear();
        frmEntry &dialog = Open(QString::fromLatin1(c.typed));
        ui::ScoreRequest request;
        request.maxScore = c.maxScore;
        dialog.setRequest(request);
        dialog.chkJoker->setChecked(c.joker);
        dialog.cmdOK->click();
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(messages.boxes().empty());
            EXPECT_EQ(dialog.Tag, QStringLiteral("OK"));
        } else {
            // Comparing the whole list also catches a second box raised for the same score, and it
            // guards the front() that follows.
            ASSERT_EQ(messages.prompts(), QStringList{c.refusal});
            EXPECT_EQ(messages.boxes().front().title, QStringLiteral("Rankery Error"));
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_NE(dialog.Tag, QStringLiteral("OK"));
            EXPECT_EQ(dialog.txtScore->text(), QString::fromLatin1(c.typed));
        }
        form<frmEntry>().unload();
        Flush();
    }
}

// The save callback runs while the dialog is still open, and its result decides whether the dialog
// closes with OK. After a refusal the same dialog can be confirmed again without a new request.
TEST_F(ScoreDialog, ConfirmationSavesFirstAndARefusedSaveKeepsTheDialogOpen)
{
    frmEntry &dialog = Open(QStringLiteral("7"));
    std::vector<std::pair<qint32, bool>> saves;
    // Captured by reference, so the callback reads it at the time of each save. Setting it to true
    // further down changes the outcome of the request already given to the dialog.
    bool accept = false;
    ui::ScoreRequest request;
    request.save = [&](qint32 score, bool joker) {
        saves.emplace_back(score, joker);
        return accept;
    };
    dialog.setRequest(request);
    dialog.txtScore->setText(QStringLiteral("7.5"));
    dialog.chkJoker->setChecked(true);
    Press(Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.Tag, QStringLiteral("OK"));
    // The save was given the rounded 8, yet the field must still show 7.5 as typed.
    EXPECT_EQ(dialog.txtScore->text(), QStringLiteral("7.5"));

    accept = true;
    Press(Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.Tag, QStringLiteral("OK"));
    // 7.5 rounds to 8. The refused attempt is recorded as well as the accepted one, hence two
    // equal entries.
    const std::vector<std::pair<qint32, bool>> expected{{8, true}, {8, true}};
    EXPECT_EQ(saves, expected);

    // A refused number never reaches the save.
    saves.clear();
    frmEntry &again = Open(QStringLiteral("abc"));
    again.setRequest(request);
    again.cmdOK->click();
    EXPECT_TRUE(saves.empty());
}

TEST_F(ScoreDialog, NamesTheTeamAndRoundAboveTheScoreWithAnEmptyTitle)
{
    frmEntry &dialog = Open(QStringLiteral("5"));
    EXPECT_FALSE(dialog.lblFor->isVisible());
    ui::ScoreRequest request;
    // The tags belong to the name and must appear literally. A QLabel left to detect the format by
    // itself could take them for rich text and show bold type, so the text format is checked along
    // with the text.
    request.teamName = QStringLiteral("Zoë's <b>Zebras</b>");
    request.roundName = QStringLiteral("Pub's Picture Round");
    dialog.setRequest(request);
    EXPECT_TRUE(dialog.lblFor->isVisible());
    EXPECT_EQ(dialog.lblFor->text(),
              QStringLiteral("Zoë's <b>Zebras</b> \u2014 Pub's Picture Round"));
    EXPECT_EQ(dialog.lblFor->textFormat(), Qt::PlainText);
    // Showing the label changes the layout, and Qt recalculates that later. Activating it now
    // makes the two geometries compared below current.
    dialog.layout()->activate();
    EXPECT_LT(dialog.lblFor->geometry().bottom(), dialog.txtScore->geometry().top());
    EXPECT_TRUE(dialog.windowTitle().trimmed().isEmpty());
}

TEST_F(ScoreDialog, ATypedKeyStartsTheScoreAndTypingGoesOn)
{
    form<frmEntry>().unload();
    Flush();
    // Loaded but not yet shown, because the stored score and the request have to be in place
    // before show(). Open() would show the form first.
    frmEntry &dialog = form<frmEntry>().load();
    dialog.txtScore->setText(QStringLiteral("0")); // the row's score, replaced by the key
    ui::ScoreRequest request;
    request.typed = QStringLiteral("1");
    dialog.setRequest(request);
    dialog.show();
    // Focus and typed keys depend on the window being active, which happens some time after show()
    // returns.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    ASSERT_EQ(QApplication::focusWidget(), dialog.txtScore);
    // The 1 must not be selected at this point, or the 2 would replace it and leave 2 instead of
    // 12.
    Type(QStringLiteral("2"));
    EXPECT_EQ(dialog.txtScore->text(), QStringLiteral("12"));

    // The next showing, opened without a key, selects the score again.
    form<frmEntry>().unload();
    Flush();
    frmEntry &next = form<frmEntry>().load();
    next.txtScore->setText(QStringLiteral("12"));
    next.setRequest({});
    next.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&next));
    EXPECT_EQ(next.txtScore->selectedText(), QStringLiteral("12"));
}

TEST_F(ScoreDialog, JTicksAndUnticksTheJokerWhereverTheFocusIs)
{
    frmEntry &dialog = Open(QStringLiteral("5"));
    // The casts give the list a single element type, which the three different widget classes
    // would not yield by themselves.
    for (QWidget *focused :
         {static_cast<QWidget *>(dialog.txtScore), static_cast<QWidget *>(dialog.chkJoker),
          static_cast<QWidget *>(dialog.cmdOK)}) {
        SCOPED_TRACE(focused->metaObject()->className());
        focused->setFocus();
        // Each pass starts unticked, so the small j has to tick the box and the capital J has to
        // untick it.
        dialog.chkJoker->setChecked(false);
        Type(QStringLiteral("j"));
        EXPECT_TRUE(dialog.chkJoker->isChecked());
        Type(QStringLiteral("J"));
        EXPECT_FALSE(dialog.chkJoker->isChecked());
    }
    EXPECT_EQ(dialog.txtScore->text(), QStringLiteral("5")); // no J in the score
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(ScoreDialog, ASecondJokerIsPlayedOnlyWhenTheOperatorSaysYes)
{
    using support::MsgAnswer;
    using support::MsgDefault;
    struct Case
    {
        const char *how;
        std::optional<MsgAnswer> answer; // none: the fake's safe answer, as Enter on No
        bool ticked;
    };
    const Case cases[] = {
        {"no", MsgAnswer::No, false},
        {"default", std::nullopt, false},
        {"yes", MsgAnswer::Yes, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        messages.clear();
        frmEntry &dialog = Open(QStringLiteral("5"));
        ui::ScoreRequest request;
        request.teamName = QStringLiteral("Smarty Pants");
        request.jokerPlayedIn = QStringLiteral("Music");
        dialog.setRequest(request);
        // Queued before the key is typed, since the question is asked and answered by the time
        // Type returns.
        if (c.answer)
            messages.answerNext(*c.answer);
        Type(QStringLiteral("j"));
        ASSERT_EQ(messages.boxes().size(), 1u);
        const auto &question = messages.boxes().front();
        EXPECT_EQ(question.prompt, QStringLiteral("Smarty Pants already played its Joker in "
                                                  "Music. Play it again here?"));
        EXPECT_EQ(question.buttons, MsgButtons::YesNo);
        // The second of Yes and No is No, so a hasty Enter leaves the Joker unplayed.
        EXPECT_EQ(question.defaultButton, MsgDefault::Second);
        EXPECT_EQ(dialog.chkJoker->isChecked(), c.ticked);
        // Unticking asks nothing.
        if (c.ticked) {
            Type(QStringLiteral("j"));
            EXPECT_EQ(messages.boxes().size(), 1u);
        }
        form<frmEntry>().unload();
        Flush();
    }
}

TEST_F(ScoreDialog, EnterConfirmsAndEscapeCancelsWhateverHasTheFocus)
{
    // Functions rather than widget pointers, because the form is unloaded after each pass and the
    // control has to be looked up in the dialog now showing. Three keys on four controls make
    // twelve showings, among them Enter on cmdCancel, which must still give OK.
    const std::function<QWidget *(frmEntry &)> controls[] = {
        [](frmEntry &d) -> QWidget * { return d.txtScore; },
        [](frmEntry &d) -> QWidget * { return d.chkJoker; },
        [](frmEntry &d) -> QWidget * { return d.cmdOK; },
        [](frmEntry &d) -> QWidget * { return d.cmdCancel; },
    };
    struct Case
    {
        Qt::Key key;
        const char *tag;
    };
    for (const Case &c :
         {Case{Qt::Key_Return, "OK"}, Case{Qt::Key_Enter, "OK"}, Case{Qt::Key_Escape, "CANCEL"}}) {
        for (const auto &control : controls) {
            frmEntry &dialog = Open(QStringLiteral("5"));
            QWidget *focused = control(dialog);
            focused->setFocus();
            // Without this check a control that failed to take the focus would go unnoticed, and
            // the key would be tested on another one.
            ASSERT_EQ(QApplication::focusWidget(), focused);
            Press(c.key);
            SCOPED_TRACE(focused->metaObject()->className());
            EXPECT_EQ(dialog.Tag, QString::fromLatin1(c.tag));
            EXPECT_FALSE(dialog.isVisible());
            form<frmEntry>().unload();
            Flush();
        }
    }
}

// An Enter still held down as the dialog appears would otherwise confirm the score before anyone
// had changed it.
TEST_F(ScoreDialog, HeldEnterDoesNotConfirmByRepeating)
{
    frmEntry &dialog = Open(QStringLiteral("5"));
    // The last argument marks the event as an auto-repeat, which an ordinary simulated key press
    // is not.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QApplication::sendEvent(dialog.txtScore, &repeat);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.Tag.isEmpty());
}

TEST_F(ScoreDialog, KeyReleasesNeverReachTheControls)
{
    frmEntry &dialog = Open(QString());
    ReleaseCounter counter;
    // Qt calls the filter installed last first, and before the object itself. A count of zero
    // therefore means the releases were stopped before delivery to txtScore. Qt drops the filter
    // when the local counter is destroyed.
    dialog.txtScore->installEventFilter(&counter);
    Type(QStringLiteral("42"));
    QTest::keyRelease(dialog.txtScore, Qt::Key_A);
    EXPECT_EQ(dialog.txtScore->text(), QStringLiteral("42"));
    EXPECT_EQ(counter.releases, 0);
}

// Qt's buttons normally click when Space is released, and the dialog holds releases back from its
// controls, so Space needs checking on its own.
TEST_F(ScoreDialog, SpaceStillWorksTheJokerAndTheButtons)
{
    frmEntry &dialog = Open(QStringLiteral("5"));
    dialog.chkJoker->setFocus();
    Press(Qt::Key_Space);
    EXPECT_TRUE(dialog.chkJoker->isChecked());
    dialog.cmdCancel->setFocus();
    Press(Qt::Key_Space);
    EXPECT_EQ(dialog.Tag, QStringLiteral("CANCEL"));
}

// Closing has to overwrite Tag, or an OK left in it would make a cancelled showing look confirmed.
TEST_F(ScoreDialog, CloseBoxCountsAsCancelEvenAfterAnEarlierOK)
{
    frmEntry &dialog = Open(QStringLiteral("5"));
    dialog.Tag = QStringLiteral("OK"); // left from a showing that ended in a failed conversion
    dialog.close();
    EXPECT_EQ(dialog.Tag, QStringLiteral("CANCEL"));
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ScoreDialog, OpensWithoutTitleCentredOnItsOpenerWithTheScoreSelected)
{
    QWidget opener;
    opener.setGeometry(120, 140, 800, 600);
    opener.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&opener));

    frmEntry &dialog = form<frmEntry>().load();
    dialog.txtScore->setText(QStringLiteral("17"));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

    EXPECT_TRUE(dialog.windowTitle().trimmed().isEmpty());
    const QPoint offset = dialog.frameGeometry().center() - opener.frameGeometry().center();
    // The sum of the horizontal and vertical distance, with a few pixels allowed for rounding.
    EXPECT_LE(offset.manhattanLength(), 4);
    EXPECT_EQ(QApplication::focusWidget(), dialog.txtScore);
    EXPECT_EQ(dialog.txtScore->selectedText(), QStringLiteral("17"));
    EXPECT_EQ(dialog.txtScore->palette().color(QPalette::Base), QColor(0, 153, 204));
}

TEST_F(ScoreDialog, AfterTheRealMessageBoxEscapeStillReachesTheDialog)
{
    // The real box on a display without a window manager, where nobody but
    // the program hands the keyboard back once the box has gone.
    support::InstallMessageBoxService(std::make_shared<ui::QtMessageBoxService>());
    frmEntry &dialog = Open(QStringLiteral("abc"));
    QString prompt;
    // Set up before the key press, because the box has come and gone by the time Press returns. A
    // failed ASSERT in here leaves only the lambda, and the test body goes on to its own checks.
    test::OnModal([&prompt](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_NE(box, nullptr);
        prompt = box->text();
        ASSERT_FALSE(box->buttons().isEmpty());
        box->buttons().front()->click();
    });
    Press(Qt::Key_Return);
    EXPECT_EQ(prompt, QStringLiteral("Score must be a numeric value"));
    ASSERT_TRUE(dialog.isVisible());
    // Activation arrives through the event loop, so it gets up to two seconds. Escape is pressed
    // only once the dialog holds the focus again.
    EXPECT_TRUE(
        QTest::qWaitFor([&dialog] { return QApplication::activeWindow() == &dialog; }, 2000));
    ASSERT_TRUE(dialog.isAncestorOf(QApplication::focusWidget()));

    Press(Qt::Key_Escape);
    EXPECT_EQ(dialog.Tag, QStringLiteral("CANCEL"));
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace

namespace {

// Repeats the dialog's checks with half points on, when scores reach the save as a count of
// halves.
class HalfPointScoreDialog : public ScoreDialog
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up returns only from that method. The wrapper stops here
        // too, before the settings are touched.
        ASSERT_NO_FATAL_FAILURE(ScoreDialog::SetUp());
        settings().HalfPoints = 1;
        followSettings();
    }
    void TearDown() override
    {
        // Undone in reverse order, while the base fixture is still up, so that whole points apply
        // again afterwards.
        settings().HalfPoints = 0;
        followSettings();
        ScoreDialog::TearDown();
    }

    // Confirms text in a dialog whose save records the score it was given.
    std::optional<qint32> confirm(const QString &text, ui::ScoreRequest request = {})
    {
        // Stays empty when the dialog refuses the text, since the callback is then never called.
        // An empty result thus means refused. A save that came with the request is replaced by
        // this one.
        std::optional<qint32> saved;
        frmEntry &dialog = ShowForm<frmEntry>();
        request.save = [&saved](qint32 score, bool) {
            saved = score;
            return true;
        };
        dialog.setRequest(std::move(request));
        dialog.txtScore->setText(text);
        QTest::keyClick(dialog.txtScore, Qt::Key_Return);
        lastVisible = dialog.isVisible();
        // isHidden() asks about the label's own state. isVisible() would be false for each label
        // once an accepted score has closed the dialog, whatever the label was showing.
        lastRule = dialog.lblRule->isHidden() ? QString() : dialog.lblRule->text();
        lastCaption = dialog.lblScore->text();
        // The callback writes to a local of this method, so the form is unloaded before that local
        // goes away.
        form<frmEntry>().unload();
        Flush();
        return saved;
    }

    // What the latest confirm() saw, read before it unloaded the form, and overwritten by the next
    // call.
    bool lastVisible = false;
    QString lastRule;
    QString lastCaption;
};

TEST_F(HalfPointScoreDialog, TakesAHalfTypedAnyOfTheWaysAndRefusesOtherFractions)
{
    struct Case
    {
        const char *typed;
        // Counted in halves: 7.5 gives 15 and 8 gives 16.
        std::optional<qint32> units; // none: refused, the dialog stays open
        const char *refusal;
    };
    // Other fractions are refused here, not rounded as with whole points. 1073741824 doubles to
    // 2147483648, one more than a qint32 holds, while 1073741823½ doubles to exactly 2147483647.
    // That number is also above the maximum of 10, but the range is what gets reported.
    const Case cases[] = {
        {"7\u00bd", 15, nullptr},
        {"7,5", 15, nullptr},
        {"7.5", 15, nullptr},
        {"8", 16, nullptr},
        {"7.3", std::nullopt,
         "Score must be a whole number or a half, such as 7.5, 7,5 or 7\u00bd"},
        {"7,25", std::nullopt,
         "Score must be a whole number or a half, such as 7.5, 7,5 or 7\u00bd"},
        {"seven", std::nullopt, "Score must be a numeric value"},
        {"1073741824", std::nullopt, "Score must be from -1073741824 to 1073741823\u00bd"},
        {"10.5", std::nullopt,
         "Score must not be more than 10, the most a team can score in this round (before its "
         "Joker doubles it)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        messages.clear();
        ui::ScoreRequest request;
        // The maximum is in points, not halves: 8 passes although it is saved as 16, and 10.5 is
        // refused.
        request.maxScore = 10;
        // Read as UTF-8 because the half sign lies outside ASCII and takes more than one byte
        // there.
        EXPECT_EQ(confirm(QString::fromUtf8(c.typed), request), c.units);
        EXPECT_EQ(lastVisible, !c.units.has_value());
        if (c.refusal) {
            ASSERT_EQ(messages.boxes().size(), 1u);
            EXPECT_EQ(messages.boxes().front().prompt, QString::fromUtf8(c.refusal));
        } else {
            EXPECT_TRUE(messages.boxes().empty());
        }
    }
}

TEST_F(HalfPointScoreDialog, ATieBreakRoundAsksForTheAnswerAndSaysWhatWins)
{
    ui::ScoreRequest request;
    request.tieBreak = true;
    request.maxScore = 324; // the right answer, which an answer may pass
    // 330 is above 324 and still accepted, because in a tie-break maxScore is no upper limit. It
    // is saved as 660 halves.
    EXPECT_EQ(confirm(QStringLiteral("330"), request), 660);
    EXPECT_EQ(lastCaption, QStringLiteral("Answer:"));
    EXPECT_EQ(lastRule,
              QStringLiteral("Tie-break: type the team's answer. The answer nearest to 324 wins."));
    EXPECT_TRUE(messages.boxes().empty());

    // With no right answer to come near to, the rule shown changes to the highest score.
    request.maxScore = 0;
    EXPECT_EQ(confirm(QStringLiteral("12"), request), 24);
    EXPECT_EQ(lastRule, QStringLiteral("Tie-break: the highest score wins."));

    // A plain request after a tie-break must bring back the usual caption and hide the rule.
    EXPECT_EQ(confirm(QStringLiteral("12"), ui::ScoreRequest()), 24);
    EXPECT_EQ(lastCaption, QStringLiteral("Score:"));
    EXPECT_EQ(lastRule, QString());
}

// A tie-break answer has no Joker: the box is not shown, J does not tick it,
// and a Joker stored before is not saved again; the next round's dialog has
// the box back.
TEST_F(ScoreDialog, ATieBreakAnswerHasNoJoker)
{
    // Empty until a save happens, so a save without the Joker can be told apart from no save at
    // all.
    std::optional<bool> savedJoker;
    // The return type is spelled out because a lambda would otherwise return the form by value,
    // and a QObject cannot be copied.
    const auto ask = [&](bool tieBreak) -> frmEntry & {
        frmEntry &dialog = ShowForm<frmEntry>();
        dialog.chkJoker->setChecked(true); // as stored with the result
        ui::ScoreRequest request;
        request.tieBreak = tieBreak;
        request.save = [&savedJoker](qint32, bool joker) {
            savedJoker = joker;
            return true;
        };
        dialog.setRequest(std::move(request));
        return dialog;
    };
    frmEntry &answer = ask(true);
    // The box was ticked before the request arrived, so hiding it is not enough: the save further
    // down must still report no Joker.
    EXPECT_TRUE(answer.chkJoker->isHidden());
    answer.txtScore->setText(QStringLiteral("330"));
    QTest::keyClick(answer.txtScore, Qt::Key_J);
    EXPECT_EQ(answer.txtScore->text(), QStringLiteral("330")) << "J went into the answer";
    QTest::keyClick(answer.txtScore, Qt::Key_Return);
    EXPECT_EQ(savedJoker, std::optional<bool>(false));
    form<frmEntry>().unload();
    Flush();

    frmEntry &score = ask(false);
    EXPECT_FALSE(score.chkJoker->isHidden());
    EXPECT_TRUE(score.chkJoker->isChecked());
    // The same key that did nothing for the tie-break answer unticks the box in an ordinary round.
    QTest::keyClick(score.txtScore, Qt::Key_J);
    EXPECT_FALSE(score.chkJoker->isChecked());
    form<frmEntry>().unload();
    Flush();
}

} // namespace
