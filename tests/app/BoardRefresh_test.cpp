// A marker's score saved through the desk shows on an open board at once,
// and the board keeps what the host's keys did: no hidden place shows early.

#include "app/MarkerDesk.h"
#include "app/modForms.h"
#include "ui/board/frmSummary.h"

#include "data/DBObject.h"
#include "data/EveningHistory.h"
#include "data/MarkerDAO.h"
#include "data/ResultDAO.h"
#include "data/RoundDAO.h"
#include "data/TeamDAO.h"
#include "support/SettingsTable.h"

#include "tests/app/AppTesting.h"
#include "tests/common/WindowFixture.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QTest>

#include <gtest/gtest.h>

namespace rankery {
namespace {

QString TeamName(int i)
{
    return QStringLiteral("Team %1").arg(i);
}

class BoardRefresh : public test::WindowFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WindowFixture::SetUp());
        settings() = support::DefaultSettings();
        settings().RevealStyle = QStringLiteral("inplace");
        data::Round general;
        general.RoundName = QStringLiteral("General");
        ASSERT_TRUE(data::RoundDAO(connection()).Save(general));
        data::Round music;
        music.RoundName = QStringLiteral("Music");
        ASSERT_TRUE(data::RoundDAO(connection()).Save(music));
        // team i comes i-th
        ASSERT_NO_FATAL_FAILURE(test::AddScoredTeams(connection(), general.RoundID, 6, TeamName,
                                                     [](int i) { return 10 * (7 - i); }));
        token = data::MarkerDAO(connection()).IssueToken(QStringLiteral("Sam")).toLatin1();
        desk.saved = [this] { app::ShowSavedScores(windows); };
    }

    void save(int team, const char *score)
    {
        const app::DeskAnswer answer = desk.Answer(token, "POST", "/mark/api/score",
                                                   QJsonObject{{"round", QStringLiteral("Music")},
                                                               {"team", TeamName(team)},
                                                               {"score", QString::fromUtf8(score)},
                                                               {"joker", false},
                                                               {"replace", false}});
        ASSERT_EQ(answer.status, 200);
        QCoreApplication::processEvents();
    }

    ui::frmSummary &board()
    {
        ui::frmSummary *shown = form<ui::frmSummary>().get();
        EXPECT_TRUE(shown && shown->isVisible());
        return *shown;
    }

    // The team's line on the board, checked on the model and on the widgets.
    struct Shown
    {
        qint32 position = 0;
        QString score;
        bool hidden = false;
    };
    Shown line(const QString &team)
    {
        ui::frmSummary &summary = board();
        for (const render::BoardLine &line : summary.Model().Lines()) {
            if (line.team.text != team)
                continue;
            EXPECT_EQ(line.hidden, summary.LineHidden(line)) << team.toStdString();
            return Shown{line.position, line.score.text, summary.LineHidden(line)};
        }
        ADD_FAILURE() << "no line for " << team.toStdString();
        return {};
    }

    QByteArray token;
    data::Evening evening;
    app::MarkerDesk desk{connection(), evening};
};

TEST_F(BoardRefresh, ANewScoreShowsAtOnceAndHiddenPlacesStayHidden)
{
    ASSERT_TRUE(app::ViewResults(windows, 4, 4, QString())); // places 1 to 3 hidden
    QCoreApplication::processEvents();
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(line(TeamName(i)).hidden) << i;

    // Below the top three: the new total shows, the top three stay hidden.
    ASSERT_NO_FATAL_FAILURE(save(5, "5"));
    EXPECT_EQ(line(TeamName(5)).score, QStringLiteral("25"));
    EXPECT_FALSE(line(TeamName(5)).hidden);
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(line(TeamName(i)).hidden) << i;

    // Third place revealed, then a team moves into the top three: places 1
    // and 2 stay hidden whoever holds them, third stays shown.
    board().Form_KeyPress('3');
    EXPECT_FALSE(line(TeamName(3)).hidden);
    ASSERT_NO_FATAL_FAILURE(save(6, "55")); // 65: first
    struct Case
    {
        int team;
        qint32 position;
        bool hidden;
    };
    for (const Case &c : {Case{6, 1, true}, Case{1, 2, true}, Case{2, 3, false}, Case{3, 4, false},
                          Case{4, 5, false}, Case{5, 6, false}}) {
        SCOPED_TRACE(c.team);
        const Shown shown = line(TeamName(c.team));
        EXPECT_EQ(shown.position, c.position);
        EXPECT_EQ(shown.hidden, c.hidden);
    }
    EXPECT_EQ(line(TeamName(6)).score, QStringLiteral("65"));
    // The live page is told the same.
    bool published = false;
    for (const render::BoardSnapshotLine &live : board().Snapshot().Lines) {
        if (live.TeamName == TeamName(6)) {
            published = true;
            EXPECT_TRUE(live.Hidden);
        }
    }
    EXPECT_TRUE(published);
}

// While a place is shown alone the board is not drawn again: the room sees
// the new standings once that place has gone into its line.
TEST_F(BoardRefresh, ASpotlightEndsBeforeTheNewStandingsShow)
{
    settings().RevealStyle = QStringLiteral("spotlight");
    ASSERT_TRUE(app::ViewResults(windows, 4, 4, QString()));
    QCoreApplication::processEvents();
    board().Form_KeyPress('3');
    ASSERT_TRUE(board().Spotlight().active());
    ASSERT_NO_FATAL_FAILURE(save(6, "55"));
    EXPECT_TRUE(board().Spotlight().active());
    EXPECT_EQ(line(TeamName(6)).position, 6); // not yet drawn again

    QTest::keyClick(&board(), Qt::Key_Space); // ends the spotlight only
    ASSERT_FALSE(board().Spotlight().active());
    QTest::qWait(400);
    EXPECT_EQ(line(TeamName(6)).position, 1);
    EXPECT_TRUE(line(TeamName(6)).hidden);
    EXPECT_TRUE(line(TeamName(1)).hidden);
    EXPECT_FALSE(line(TeamName(2)).hidden); // third, revealed by the spotlight
    EXPECT_EQ(line(TeamName(2)).position, 3);
}

} // namespace
} // namespace rankery
