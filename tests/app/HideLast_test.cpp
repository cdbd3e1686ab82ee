// The board can keep the last lines of the standings off itself and off the
// live page; the results list and the printed report still show everyone.

#include "app/LivePage.h"
#include "app/modForms.h"
#include "ui/board/frmSummary.h"
#include "ui/results/ReportPrinter.h"
#include "ui/results/frmViewResults.h"
#include "ui/widgets/Form.h"
#include "ui/widgets/ListView.h"

#include "data/DBObject.h"
#include "data/ResultDAO.h"
#include "data/RoundDAO.h"
#include "data/TeamDAO.h"
#include "live/LiveService.h"
#include "render/BoardSnapshot.h"
#include "support/SettingsTable.h"

#include "tests/app/AppTesting.h"
#include "tests/common/WindowFixture.h"
#include "tests/live/LiveClient.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace rankery {
namespace {

// With HideLast at 3, teams 22 to 24 are the ones to hide and 1 to 21 stay.
constexpr int Teams = 24;

// The padding matters because the page body and the report are searched as plain text: an unpadded
// "Team 2" would be found inside "Team 21". Two digits are enough up to 99 teams.
QString TeamName(int i) // 1-based; "Team 07", so that no name holds another
{
    return QStringLiteral("Team %1").arg(i, 2, 10, QLatin1Char('0'));
}

class HideLastBoard : public test::WindowFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WindowFixture::SetUp());
        settings() = support::DefaultSettings();
        settings().DebugMode
            = QStringLiteral("1"); // every failure shows a box, so boxes count them
        // The round is saved first, since the teams' scores are stored under its RoundID. Team 1
        // then gets 99 points and team 24 gets 76, so no two teams tie and the order is fixed.
        data::Round round;
        round.RoundName = QStringLiteral("General");
        ASSERT_TRUE(data::RoundDAO(connection()).Save(round));
        // team i comes i-th
        ASSERT_NO_FATAL_FAILURE(test::AddScoredTeams(connection(), round.RoundID, Teams, TeamName,
                                                     [](int i) { return 100 - i; }));
        // This has to be set before a test applies the live page, and TearDown clears it so that
        // it does not carry over into later tests of the same process.
        qputenv("RANKERY_LIVE_ADDRESS", "127.0.0.1");
    }

    void TearDown() override
    {
        test::TestLive().Stop();
        qunsetenv("RANKERY_LIVE_ADDRESS");
        WindowFixture::TearDown();
    }

    // The names the board shows, over every page.
    static QStringList boardNames(const ui::frmSummary &board)
    {
        // This collects the text of all elements, headings included, so callers look for a whole
        // name in the list and do not count its entries.
        QStringList names;
        for (const auto &element : board.Elements().all())
            names << element->text();
        return names;
    }
};

TEST_F(HideLastBoard, TheLastLinesAreOffTheBoardAndTheLivePageButInTheListAndTheReport)
{
    settings().HideLast = 3;
    settings().LivePage = 1;
    settings().LivePort = test::FreePort();
    ASSERT_TRUE(app::ApplyLivePage(test::TestLive(), settings()));

    ASSERT_TRUE(app::ViewResults(windows, 4, 0, QString()));
    QCoreApplication::processEvents();
    ui::frmSummary *board = form<ui::frmSummary>().get();
    ASSERT_TRUE(board);
    const QStringList shown = boardNames(*board);
    const render::BoardSnapshotRef published = publisher.current();
    ASSERT_TRUE(published);
    QStringList live;
    for (const render::BoardSnapshotLine &line : published->Lines)
        live << line.TeamName;
    // The server takes the snapshot on its own thread: ask until it has it.
    live::test::Answer answer;
    // A 200 alone is not enough, because the server may still hold an earlier snapshot; team 1 in
    // the body shows that the new one has arrived. The waits add up to about two seconds, and the
    // last answer is kept for the checks below.
    for (int attempt = 0; attempt < 100; ++attempt) {
        live::test::LiveClient client(settings().LivePort);
        client.Send("GET /board.json HTTP/1.1\r\nHost: 127.0.0.1:"
                    + QByteArray::number(settings().LivePort) + "\r\n\r\n");
        answer = client.Read();
        if (answer.Status == 200 && answer.Body.contains(TeamName(1).toUtf8()))
            break;
        QTest::qWait(20);
    }
    ASSERT_EQ(answer.Status, 200) << answer.Head.toStdString();
    ASSERT_TRUE(answer.Body.contains(TeamName(1).toUtf8())) << answer.Body.toStdString();

    // The board, the published snapshot and the served JSON are checked apart, so a failure shows
    // which of them lost or leaked a line. Hidden starts at i = 22, as 24 - 3 = 21.
    for (int i = 1; i <= Teams; ++i) {
        SCOPED_TRACE(TeamName(i).toStdString());
        const bool hidden = i > Teams - 3;
        EXPECT_EQ(shown.contains(TeamName(i)), !hidden);
        EXPECT_EQ(live.contains(TeamName(i)), !hidden);
        EXPECT_EQ(answer.Body.contains(TeamName(i).toUtf8()), !hidden);
    }
    form<ui::frmSummary>().unload();

    std::vector<ui::ReportRow> rows;
    // The timer is set before ViewResults because rows is checked right after that call: the
    // reading has to happen in the event loop that runs inside it. Hiding the window lets the call
    // return. If the window is not there, rows stays empty and the size check fails.
    QTimer::singleShot(0, [&] {
        if (auto *window = form<ui::frmViewResults>().get()) {
            const ui::ListItems &items = window->lvResults->listItems();
            // The list counts from 1, so the loop includes Count() itself.
            for (qint32 i = 1; i <= items.Count(); ++i) {
                const ui::ListItem item = items.Item(i);
                rows.push_back({item.Text(), item.SubItems(1), item.SubItems(2)});
            }
            window->hide();
        }
    });
    ASSERT_TRUE(app::ViewResults(windows, 2, 0, QString()));
    ASSERT_EQ(rows.size(), std::size_t(Teams));
    // The report is built from the rows just read from the list, so a team missing there would be
    // missing here too.
    const QString report = ui::ReportPrinter::BodyLines(rows, ui::ReportPrinter::Standings::Quiz)
                               .join(QLatin1Char('\n'));
    for (int i = 1; i <= Teams; ++i) {
        // Row i - 1 must hold team i, which checks the order as well as the presence.
        EXPECT_EQ(rows[std::size_t(i - 1)].TeamName, TeamName(i));
        EXPECT_TRUE(report.contains(TeamName(i))) << TeamName(i).toStdString();
    }
    EXPECT_TRUE(messages.boxes().empty());
}

} // namespace
} // namespace rankery
