/*
 * Checks the board's help: that its text names the keys, and that it appears over the lines and
 * goes away again. The window test draws a board, keeps a picture of it and compares later
 * pictures with that one, so any change a key leaves behind shows up as a difference. The key that
 * hides the help must do nothing else, and only a further Escape closes the board.
 */
#include "ui/board/BoardHelp.h"
#include "ui/board/frmSummary.h"
#include "ui/widgets/Colour.h"
#include "ui/widgets/Form.h"

#include "render/Render.h"
#include "support/SettingsTable.h"

#include "tests/common/WindowFixture.h"

#include <QCoreApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace rankery::ui {
namespace {

// Scores fall by one from 100 while positions rise from 1, so no two lines tie.
support::ObjectList<data::Summary> Teams(int count)
{
    support::ObjectList<data::Summary> lines;
    for (int i = 0; i < count; ++i) {
        auto line = std::make_shared<data::Summary>();
        line->Position = i + 1;
        line->TeamName = QStringLiteral("Team %1").arg(i + 1);
        line->Score = 100 - i;
        lines.Add(line);
    }
    return lines;
}

class BoardHelpTest : public test::WindowFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WindowFixture::SetUp());
        settings() = support::DefaultSettings();
        settings().DebugMode = QStringLiteral("1"); // a failure would show a box
    }

    frmSummary &drawBoard()
    {
        frmSummary &board = form<frmSummary>().load();
        EXPECT_TRUE(render::Render().RenderResults(
            board, Teams(16), QStringLiteral("Rankery Results"), 4, boardLook()));
        QCoreApplication::processEvents();
        return board;
    }

    // Waiting events are handled first, so that a repaint still due is in the picture. The fixed
    // format makes pictures comparable and gives pixels full alpha, as QColor::rgb() does.
    static QImage shot(frmSummary &board)
    {
        QCoreApplication::processEvents();
        return board.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Pixels of the board's background in the middle of the board, where the
    // help goes and otherwise the lines are.
    int backgroundInTheMiddle(const QImage &image)
    {
        // The colour counted is the background's, despite the variable's name. The area is the
        // middle third each way: on a picture of 1024 x 768, columns 341 to 681 and rows 256 to
        // 511, or 87296 pixels.
        const QRgb text = ToQColor(settings().BackGround).rgb();
        int count = 0;
        for (int y = image.height() / 3; y < image.height() * 2 / 3; ++y) {
            for (int x = image.width() / 3; x < image.width() * 2 / 3; ++x)
                count += image.pixel(x, y) == text;
        }
        return count;
    }
};

// Every key the board answers to, as a keyboard names it.
TEST(BoardHelp, NamesEveryKeyOfTheBoard)
{
    const QString help = BoardHelpText();
    for (const char *key : {"3", "2", "1", "Page Down", "Space", "Page Up", "Home", "End", "F7",
                            "F8", "Left", "Right", "?", "F1", "Escape"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(help.contains(QString::fromLatin1(key)));
    }
    // A key listed without a description would leave a blank in the help.
    for (const BoardKey &key : BoardKeys())
        EXPECT_FALSE(key.what.isEmpty()) << key.keys.toStdString();
}

TEST_F(BoardHelpTest, QuestionMarkOrF1ShowsTheHelpAndTheNextKeyOnlyHidesIt)
{
    frmSummary &board = drawBoard();
    // The reference for all three cases. Each case has to return to exactly this picture, so the
    // next can start from it.
    const QImage before = shot(board);
    ASSERT_FALSE(board.HelpShown());

    struct Case
    {
        const char *name;
        std::function<void()> show;
        std::function<void()> hide;
    };
    // Each hiding key has a meaning of its own on the board, so a key that is passed on instead of
    // swallowed would change the picture or close the window.
    const Case cases[] = {
        {"? then 3", [&] { QTest::keyClick(&board, '?'); }, [&] { QTest::keyClick(&board, '3'); }},
        {"F1 then Page Down", [&] { QTest::keyClick(&board, Qt::Key_F1); },
         [&] { QTest::keyClick(&board, Qt::Key_PageDown); }},
        {"? then Escape", [&] { QTest::keyClick(&board, '?'); },
         [&] { QTest::keyClick(&board, Qt::Key_Escape); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.show();
        EXPECT_TRUE(board.HelpShown());
        const QImage help = shot(board);
        EXPECT_NE(help, before);
        // Over the lines, in the board's background.
        EXPECT_GT(backgroundInTheMiddle(help), backgroundInTheMiddle(before) + 10000);
        if (c.name == cases[0].name)
            help.save(QStringLiteral("/tmp/rankery-board-help.png"));
        // Shift alone must not count as the next key, or the help would be gone before the
        // character that needs Shift arrives.
        QTest::keyClick(&board, Qt::Key_Shift); // on its way to a character
        EXPECT_TRUE(board.HelpShown());
        c.hide();
        EXPECT_FALSE(board.HelpShown());
        ASSERT_TRUE(board.isVisible()); // Escape hid the help, not the board
        EXPECT_EQ(shot(board), before); // no place revealed, no page turned
    }
    // This unloads the window, so board must not be used after it.
    QTest::keyClick(&board, Qt::Key_Escape); // and now it closes the board
    EXPECT_FALSE(form<frmSummary>().isLoaded());
    EXPECT_TRUE(messages.boxes().empty());
}

} // namespace
} // namespace rankery::ui
