/*
 * Opens the score dialog for each case, drives it with clicks and key events, and reads the
 * outcome where a caller would: in Tag, in the text of txtScore and in whether the dialog is still
 * visible. A confirmed score hides the dialog with Tag "OK", a cancelled one hides it with
 * "CANCEL", and a refused one leaves it open with its text after a message. The messages object
 * records the boxes shown, except in the last test, which installs the Qt message box service
 * instead. Loops that open the dialog repeatedly unload it and call Flush before the next round.
 */
#include "ui/QtMessageBoxService.h"

#include "support/MessageBox.h"

#include "tests/ui/EntryFixture.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <functional>
#include <memory>

using namespace rankery;
using rankery::support::MsgButtons;
using rankery::support::MsgIcon;
using rankery::ui::frmEntry;

namespace {

class ScoreDialog : public test::EntryFixture
{
protected:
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
    // Returning false lets the event travel on, so counting does not change what the control
    // receives.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyRelease)
            ++releases;
        return false;
    }
};

TEST_F(ScoreDialog, RefusesTextThatIsNotANumber)
{
    // The whole text has to be a number: "7 points" is refused although it starts with one, and so
    // is "--3" with its doubled sign.
    for (const char *text : {"", "abc", "   ", "7 points", "--3"}) {
        SCOPED_TRACE(text);
        messages.clear();
        frmEntry &dialog = Open(QString::fromLatin1(text));
        dialog.cmdOK->click();
        // Fatal on purpose, because front() below needs a box to exist. The clear() above makes
        // the count apply to this text alone.
        ASSERT_EQ(messages.boxes().size(), 1u);
        const auto &box = messages.boxes().front();
        EXPECT_EQ(box.prompt, QStringLiteral("Score must be a numeric value"));
        EXPECT_EQ(box.title, QStringLiteral("Rankery Error"));
        EXPECT_EQ(box.buttons, MsgButtons::OK);
        EXPECT_EQ(box.icon, MsgIcon::Information);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.txtScore->text(), QString::fromLatin1(text));
        EXPECT_NE(dialog.Tag, QStringLiteral("OK"));
        ui::form<frmEntry>().unload();
        Flush();
    }
}

TEST_F(ScoreDialog, AcceptsAnyNumberAndLeavesItsConversionToTheCaller)
{
    // "1e3" and "99999999999" pass although the second exceeds a 32-bit integer (2147483647). The
    // dialog checks only that the text is numeric, and " 7 " keeps its blanks, so the caller has
    // to cope with range and format.
    for (const char *text : {"0", "-3", "1e3", "12.5", " 7 ", "99999999999"}) {
        SCOPED_TRACE(text);
        frmEntry &dialog = Open(QString::fromLatin1(text));
        dialog.cmdOK->click();
        EXPECT_EQ(dialog.Tag, QStringLiteral("OK"));
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.txtScore->text(), QString::fromLatin1(text));
        ui::form<frmEntry>().unload();
        Flush();
    }
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(ScoreDialog, EnterConfirmsAndEscapeCancelsWhateverHasTheFocus)
{
    // Functions rather than widget pointers, since each of the 12 combinations of key and control
    // opens the dialog anew. Enter must give "OK" even with the focus on cmdCancel, and Escape
    // "CANCEL" even on cmdOK.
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
            ASSERT_EQ(QApplication::focusWidget(), focused);
            Press(c.key);
            SCOPED_TRACE(focused->metaObject()->className());
            EXPECT_EQ(dialog.Tag, QString::fromLatin1(c.tag));
            EXPECT_FALSE(dialog.isVisible());
            ui::form<frmEntry>().unload();
            Flush();
        }
    }
}

TEST_F(ScoreDialog, HeldEnterDoesNotConfirmByRepeating)
{
    frmEntry &dialog = Open(QStringLiteral("5"));
    // The final argument marks the event as an auto-repeat, which is what tells a held key from a
    // fresh press.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QApplication::sendEvent(dialog.txtScore, &repeat);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.Tag.isEmpty());
}

TEST_F(ScoreDialog, KeyReleasesNeverReachTheControls)
{
    frmEntry &dialog = Open(QString());
    ReleaseCounter counter;
    // An object's newest event filter runs before its older ones and before the object itself, so
    // a count of zero means that the release was stopped before it got to the text box at all.
    dialog.txtScore->installEventFilter(&counter);
    Type(QStringLiteral("42"));
    QTest::keyRelease(dialog.txtScore, Qt::Key_A);
    EXPECT_EQ(dialog.txtScore->text(), QStringLiteral("42"));
    EXPECT_EQ(counter.releases, 0);
}

TEST_F(ScoreDialog, SpaceStillWorksTheJokerAndTheButtons)
{
    frmEntry &dialog = Open(QStringLiteral("5"));
    dialog.chkJoker->setFocus();
    // Qt's buttons and check boxes normally act on Space when it is released. With releases kept
    // from the controls, the dialog has to act on the press, or neither the tick nor the cancel
    // would happen.
    Press(Qt::Key_Space);
    EXPECT_TRUE(dialog.chkJoker->isChecked());
    dialog.cmdCancel->setFocus();
    Press(Qt::Key_Space);
    EXPECT_EQ(dialog.Tag, QStringLiteral("CANCEL"));
}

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

    // Loaded by hand instead of through Open, because the score must be in place before show() for
    // the opening selection to cover it. The opener is already active by then.
    frmEntry &dialog = ui::form<frmEntry>().load();
    dialog.txtScore->setText(QStringLiteral("17"));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

    EXPECT_TRUE(dialog.windowTitle().trimmed().isEmpty());
    const QPoint offset = dialog.frameGeometry().center() - opener.frameGeometry().center();
    // The limit is on the horizontal and vertical distances added together: 2 and 2 pixels pass, 3
    // and 2 do not.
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
    // Registered before the key press, as the box is answered while Press is still running. A
    // failed assertion in here leaves only the lambda, and the prompt check below then fails on
    // the empty text.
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
    // Activation may arrive some time after the box has closed, so this polls for up to two
    // seconds before Escape is sent.
    EXPECT_TRUE(
        QTest::qWaitFor([&dialog] { return QApplication::activeWindow() == &dialog; }, 2000));
    ASSERT_TRUE(dialog.isAncestorOf(QApplication::focusWidget()));

    Press(Qt::Key_Escape);
    EXPECT_EQ(dialog.Tag, QStringLiteral("CANCEL"));
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
