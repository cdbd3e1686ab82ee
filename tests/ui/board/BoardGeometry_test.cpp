// The board's standard geometry on a real window with the program's own face:
// a 1024 x 768 screen of 96 dots per inch is 15360 x 11520 twips.

#include "ui/board/frmSummary.h"
#include "ui/widgets/Form.h"

#include "render/BoardLayout.h"
#include "render/Render.h"
#include "support/SettingsTable.h"
#include "support/Twips.h"

#include "tests/common/TestFolder.h"
#include "tests/common/WindowFixture.h"

#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScreen>

#include <gtest/gtest.h>

namespace rankery::ui {
namespace {

// Puts the default settings in place after the base set-up, because the figures expected below
// hold for those defaults only. If the base set-up fails, the assertion returns before the
// settings are touched.
class BoardGeometry : public test::WindowFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WindowFixture::SetUp());
        settings() = support::DefaultSettings();
    }
};

// Runs in a child whose one screen is 1024 x 768 (below).
TEST_F(BoardGeometry, DISABLED_TwelveShortNamesAtTheDefaults)
{
    // The expected figures depend on both values: at 96 dots per inch a pixel is 15 twips, so 1024
    // pixels are 15360 twips and 768 are 11520.
    QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_EQ(screen->geometry().size(), QSize(1024, 768));
    ASSERT_EQ(screen->logicalDotsPerInch(), 96.0);

    // The same twelve rows are kept in two forms: lines is what the board draws, texts is what the
    // layout is worked out from again further down. They must stay equal, or the two halves of the
    // test would describe different boards.
    support::ObjectList<data::Summary> lines;
    std::vector<render::BoardText> texts;
    for (int i = 1; i <= 12; ++i) {
        auto line = std::make_shared<data::Summary>();
        line->Position = i;
        line->TeamName = QStringLiteral("T%1").arg(i);
        line->Score = 40 - i;
        lines.Add(line);
        texts.push_back({QString::number(i), line->TeamName, QString::number(line->Score), false});
    }
    const QString title = QStringLiteral("Rankery Results");
    frmSummary &board = form<frmSummary>().load();
    ASSERT_TRUE(render::Render().RenderResults(board, lines, title, 0, boardLook()));
    // Checked before any measurement, since another face would have other text widths and the
    // failures below would not show the cause.
    ASSERT_EQ(QFontInfo(board.Heading()->font()).family(), QStringLiteral("Liberation Sans"));

    // The layout the board was drawn with, in twips.
    ASSERT_EQ(board.OuterWidth(), 15360);
    ASSERT_EQ(board.OuterHeight(), 11520);
    const render::BoardSettings measures{settings().FontName,   settings().FontSize.toDouble(),
                                         settings().CellPadX,   settings().CellPadY,
                                         settings().LeftMargin, settings().RightMargin,
                                         settings().LabelWidth, settings().Footer};
    // Worked out anew from the title, texts and settings used for the drawing, so the figures can
    // be checked in twips before pixels round them.
    const render::BoardLayout layout
        = render::LayOutBoard(board, 15360, 11520, 15360, title, texts, measures);
    EXPECT_TRUE(layout.standard);
    EXPECT_EQ(layout.columns, 1);
    EXPECT_EQ(layout.pages, 1);
    // A cell is 1.1 times its font, and a point is 20 twips: 32 * 22 = 704 for a line, and 48 * 22
    // = 1056 for the heading.
    EXPECT_EQ(layout.lineHeight, 704);
    EXPECT_EQ(layout.fontSize, 32);
    EXPECT_EQ(layout.headingFontSize, 48);
    EXPECT_EQ(layout.heading.left, 0);
    EXPECT_EQ(layout.heading.top, 0);
    EXPECT_EQ(layout.heading.width, 15360);
    EXPECT_EQ(layout.heading.height, 1056);
    ASSERT_EQ(layout.lines.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i + 1);
        const render::LineLayout &l = layout.lines[static_cast<std::size_t>(i)];
        // Lines follow each other every 784 twips, the 704 of a cell and a gap of 80. The twelfth
        // starts at 1408 + 784 * 11 = 10032 and ends at 10736, within the height of 11520.
        const qint32 top = 1408 + 784 * i;
        EXPECT_EQ(l.column, 0);
        EXPECT_EQ(l.position.left, 200);
        EXPECT_EQ(l.position.top, top);
        EXPECT_EQ(l.position.width, 897);
        EXPECT_EQ(l.position.height, 704);
        // The cells are 40 twips apart: the position ends at 200 + 897 = 1097, and the team at
        // 1137 + 13166 = 14303, before the score at 14343. The picture also ends at 14303, so it
        // lies over the right end of the team's cell.
        EXPECT_EQ(l.team.left, 1137);
        EXPECT_EQ(l.team.width, 13166);
        EXPECT_EQ(l.picture.left, 13599);
        EXPECT_EQ(l.picture.width, 704);
        EXPECT_EQ(l.score.left, 14343);
        EXPECT_EQ(l.score.width, 897);
    }

    // And on the window, each edge in pixels as the board converts it.
    const auto px = [](qint32 twips) { return support::TwipsToPixels(twips, 96.0); };
    // Left, top, width and height are each converted by themselves. Converting the right edge and
    // subtracting could differ by a pixel, as 200 and 897 twips are not whole pixels.
    const auto drawn = [&](qint32 left, qint32 top, qint32 width, qint32 height) {
        return QRect(px(left), px(top), px(width), px(height));
    };
    const BoardItem *heading = board.Heading();
    EXPECT_EQ(heading->geometry(), drawn(0, 0, 15360, 1056));
    EXPECT_EQ(heading->font().pointSize(), 48);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i + 1);
        const qint32 top = 1408 + 784 * i;
        const render::BoardLine *line = board.Line(i);
        ASSERT_TRUE(line);
        const auto element = [&](frmSummary::LineCell cell) { return board.Cell(*line, cell); };
        EXPECT_EQ(element(frmSummary::LineCell::Place)->geometry(), drawn(200, top, 897, 704));
        EXPECT_EQ(element(frmSummary::LineCell::Team)->geometry(), drawn(1137, top, 13166, 704));
        EXPECT_EQ(element(frmSummary::LineCell::Picture)->geometry(), drawn(13599, top, 704, 704));
        EXPECT_EQ(element(frmSummary::LineCell::Score)->geometry(), drawn(14343, top, 897, 704));
        EXPECT_EQ(element(frmSummary::LineCell::Team)->text(), QStringLiteral("T%1").arg(i + 1));
        EXPECT_EQ(element(frmSummary::LineCell::Team)->font().pointSize(), 32);
    }
}

TEST(BoardGeometryOnAScreen, TwelveShortNamesAtTheDefaultsOn1024By768)
{
    // Holds the screen description, so it has to outlive the child process that reads it.
    test::TestFolder folder;
    ASSERT_TRUE(folder.isValid());
    const QJsonObject screen{{"name", "Projector"},  {"x", 0},        {"y", 0},
                             {"width", 1024},        {"height", 768}, {"logicalDpi", 96},
                             {"logicalBaseDpi", 96}, {"dpr", 1}};
    QFile file(folder.file(QStringLiteral("screens.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject{{"screens", QJsonArray{screen}}}).toJson());
    // Closed before the child starts, so that the whole description is on disk when Qt reads it.
    file.close();

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Qt chooses its platform and screens when the application object is created, so this process
    // can no longer change its own. The variable is set for the child alone.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       QStringLiteral("offscreen:configfile=") + file.fileName());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Starts this same test program again. The filter names just the disabled test, so the child
    // does not come back to this one and start children of its own.
    child.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_also_run_disabled_tests"),
         QStringLiteral("--gtest_filter=BoardGeometry.DISABLED_TwelveShortNamesAtTheDefaults")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // An exit code of 0 is not enough, as a filter that matches no test can give it too. This line
    // appears only if the test was run and passed.
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

} // namespace
} // namespace rankery::ui
