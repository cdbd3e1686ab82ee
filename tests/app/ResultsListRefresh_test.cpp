// A marker's score saved through the desk shows in an open results list at
// once: the same standings, the team the host chose and the rows in sight.

#include "app/MarkerDesk.h"
#include "app/modForms.h"
#include "ui/results/frmViewResults.h"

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

#include <functional>

namespace rankery {
namespace {

constexpr int Teams = 30;

QString TeamName(int i)
{
    return QStringLiteral("Team %1").arg(i, 2, 10, QLatin1Char('0'));
}

class ResultsListRefresh : public test::WindowFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WindowFixture::SetUp());
        settings() = support::DefaultSettings();
        general.RoundName = QStringLiteral("General");
        ASSERT_TRUE(data::RoundDAO(connection()).Save(general));
        music.RoundName = QStringLiteral("Music");
        ASSERT_TRUE(data::RoundDAO(connection()).Save(music));
        // team i comes i-th
        ASSERT_NO_FATAL_FAILURE(test::AddScoredTeams(connection(), general.RoundID, Teams, TeamName,
                                                     [](int i) { return 100 - i; }));
        token = data::MarkerDAO(connection()).IssueToken(QStringLiteral("Sam")).toLatin1();
        desk.saved = [this] { app::ShowSavedScores(windows); };
    }

    void save(const QString &round, int team, const char *score, bool replace = false)
    {
        const app::DeskAnswer answer = desk.Answer(token, "POST", "/mark/api/score",
                                                   QJsonObject{{"round", round},
                                                               {"team", TeamName(team)},
                                                               {"score", QString::fromUtf8(score)},
                                                               {"joker", false},
                                                               {"replace", replace}});
        ASSERT_EQ(answer.status, 200);
    }

    // Shows the list in mode (1 a round, 2 the quiz) and runs action while
    // it is open; Escape then closes it.
    void whileOpen(qint32 mode, const QString &roundId,
                   const std::function<void(ui::frmViewResults &)> &action)
    {
        test::OnModal([action](QWidget *modal) {
            auto *list = qobject_cast<ui::frmViewResults *>(modal);
            if (!list) {
                ADD_FAILURE() << "unexpected window " << modal->metaObject()->className();
                return;
            }
            action(*list);
            QTest::keyClick(list, Qt::Key_Escape);
        });
        EXPECT_TRUE(app::ViewResults(windows, mode, 0, roundId));
    }

    // Each row as "place team score".
    static QStringList rows(const ui::frmViewResults &list, int first = 1, int count = 3)
    {
        QStringList shown;
        const ui::ListItems &items = list.lvResults->listItems();
        for (qint32 i = first; i < first + count && i <= items.Count(); ++i)
            shown << QStringLiteral("%1 %2 %3")
                         .arg(items.Item(i).Text(), items.Item(i).SubItems(1),
                              items.Item(i).SubItems(2));
        return shown;
    }

    static int topRow(const ui::frmViewResults &list)
    {
        return list.lvResults->indexOfTopLevelItem(list.lvResults->itemAt(0, 0)) + 1;
    }

    data::Round general;
    data::Round music;
    QByteArray token;
    data::Evening evening;
    app::MarkerDesk desk{connection(), evening};
};

TEST_F(ResultsListRefresh, TheQuizsStandingsShowTheNewScoreAndKeepTheTeamChosenInSight)
{
    whileOpen(2, QString(), [&](ui::frmViewResults &list) {
        const QString caption = list.windowTitle();
        ASSERT_EQ(list.lvResults->listItems().Count(), Teams);
        list.lvResults->listItems().Item(20).setSelected(true);
        list.lvResults->scrollToItem(list.lvResults->topLevelItem(10),
                                     QAbstractItemView::PositionAtTop);
        ASSERT_EQ(topRow(list), 11) << "the list shows all 30 rows";

        ASSERT_NO_FATAL_FAILURE(save(music.RoundName, 25, "50")); // 75 + 50: first

        EXPECT_EQ(rows(list), (QStringList{"1 Team 25 125", "2 Team 01 99", "3 Team 02 98"}));
        EXPECT_EQ(list.lvResults->listItems().Count(), Teams);
        EXPECT_EQ(list.windowTitle(), caption);
        const ui::ListItem chosen = list.lvResults->SelectedItem();
        EXPECT_EQ(chosen.SubItems(1), TeamName(20));
        EXPECT_EQ(chosen.Index(), 21);
        EXPECT_TRUE(chosen.item()->isSelected());
        EXPECT_EQ(topRow(list), 11);

        // The team chosen on the last row in sight is pushed below it by a
        // team from further down: the list follows it by one row.
        const QRect sight = list.lvResults->viewport()->rect();
        // Counted from 0, the first row not wholly in sight; so counted from
        // 1, the last row in sight.
        int last = topRow(list);
        while (sight.contains(list.lvResults->visualItemRect(list.lvResults->topLevelItem(last))))
            ++last;
        const QString lastTeam = list.lvResults->listItems().Item(last).SubItems(1);
        list.lvResults->listItems().Item(last).setSelected(true);
        ASSERT_EQ(topRow(list), 11);
        ASSERT_NO_FATAL_FAILURE(save(music.RoundName, 30, "60")); // 70 + 60: first

        EXPECT_EQ(rows(list, 1, 1), QStringList{"1 Team 30 130"});
        EXPECT_EQ(list.lvResults->SelectedItem().SubItems(1), lastTeam);
        EXPECT_EQ(list.lvResults->SelectedItem().Index(), last + 1);
        EXPECT_TRUE(
            sight.contains(list.lvResults->visualItemRect(list.lvResults->SelectedItem().item())));
        EXPECT_EQ(topRow(list), 12);
    });
}

// A round's list stays that round's; a score in another round changes
// nothing in it, and a list where the host chose no team marks none.
TEST_F(ResultsListRefresh, ARoundsStandingsStayTheRoundsOwn)
{
    whileOpen(1, music.RoundID, [&](ui::frmViewResults &list) {
        const QString caption = list.windowTitle();
        ASSERT_TRUE(list.lvResults->selectedItems().isEmpty());

        ASSERT_NO_FATAL_FAILURE(save(music.RoundName, 3, "8"));
        EXPECT_EQ(rows(list, 1, 1), QStringList{"1 Team 03 8"});
        ASSERT_NO_FATAL_FAILURE(save(general.RoundName, 4, "1", true));
        ASSERT_NO_FATAL_FAILURE(save(music.RoundName, 7, "9"));

        EXPECT_EQ(rows(list, 1, 2), (QStringList{"1 Team 07 9", "2 Team 03 8"}));
        EXPECT_EQ(list.windowTitle(), caption);
        EXPECT_TRUE(list.lvResults->selectedItems().isEmpty());
    });
}

} // namespace
} // namespace rankery
