/*
 * Checks which teams still lack a score in a round that has begun, and how the question put to the
 * operator is worded. The first two tests build a small quiz in the fixture's database and flatten
 * the answer to strings, so that a whole answer compares in one step. Order matters in the first:
 * results are added before the team and the round they belong to are deleted. The last test needs
 * no database, since it builds its MissingInRound values by hand.
 */
#include "ui/board/MissingScores.h"

#include "data/DBObject.h"
#include "data/RoundDAO.h"
#include "data/TeamDAO.h"

#include "tests/common/ProgramFixture.h"
#include "tests/ui/PrintQString.h"

#include <gtest/gtest.h>

namespace rankery::ui {
namespace {

using test::ProgramFixture;

// "Round (count): team, team" for every round with a missing score.
QStringList Missing(const std::optional<std::vector<MissingInRound>> &missing)
{
    QStringList lines;
    // An empty optional becomes a line of its own, so that a failed read cannot compare equal to
    // the empty list of a complete quiz.
    if (!missing)
        return {QStringLiteral("not read")};
    for (const MissingInRound &round : *missing)
        lines << QStringLiteral("%1 (%2): %3")
                     .arg(round.RoundName)
                     .arg(round.Count)
                     .arg(round.Teams.join(QStringLiteral(", ")));
    return lines;
}

class MissingScoresTest : public ProgramFixture
{
};

TEST_F(MissingScoresTest, OnlyRoundsInPlayListTheirTeamsWithoutAResult)
{
    const data::Round music = AddRound(QStringLiteral("Music"));
    const data::Round sport = AddRound(QStringLiteral("Sport"));
    const data::Round film = AddRound(QStringLiteral("Film")); // set up, not played yet
    const data::Round art = AddRound(QStringLiteral("Art"));
    const data::Round tie = AddRound(QStringLiteral("Tie-break"));
    ASSERT_TRUE(data::RoundDAO(connection()).SetTieBreak(tie.RoundID, true));
    const data::Round gone = AddRound(QStringLiteral("Gone"));
    std::vector<QString> teams;
    // Added out of alphabetical order, so the sorted names expected below cannot come from the
    // order of insertion.
    for (const char *name : {"Eels", "Aces", "Dogs", "Brains", "Cats"})
        teams.push_back(AddTeam(QString::fromLatin1(name)).TeamID);
    const QString eels = teams[0], aces = teams[1], brains = teams[3];
    const data::Team deleted = AddTeam(QStringLiteral("Deleted"));

    for (const QString &team : teams)
        AddResult(music.RoundID, team, 1); // Music complete
    // One of the five teams has a Sport score, which leaves Aces, Cats, Dogs and Eels: the 4
    // expected below.
    AddResult(sport.RoundID, brains, 2);
    ASSERT_TRUE(test::ExecOn( // twice, from another program: still one team
        databasePath(), QStringLiteral("INSERT INTO Results VALUES ('x','%1','%2',2,0)")
                            .arg(sport.RoundID, brains)));
    AddResult(sport.RoundID, deleted.TeamID, 2); // counts for no one
    AddResult(art.RoundID, deleted.TeamID, 2); // and does not put Art in play
    // Four teams lack a tie-break score, yet the tie-break case below expects nothing missing.
    AddResult(tie.RoundID, aces, 300);
    AddResult(gone.RoundID, eels, 2);
    ASSERT_TRUE(data::TeamDAO(connection()).Delete(deleted.TeamID));
    ASSERT_TRUE(data::RoundDAO(connection()).Delete(gone.RoundID));

    struct Case
    {
        const char *what;
        QString roundId;
        // The most names listed for a round. It does not limit the count: with 3, Sport still
        // reports 4 teams but leaves out Eels.
        qint32 named;
        QStringList missing;
    };
    // An empty roundId asks about the whole quiz, any other about that round alone.
    const Case cases[] = {
        {"the whole quiz", QString(), 3, {"Sport (4): Aces, Cats, Dogs"}},
        {"every name", QString(), 10, {"Sport (4): Aces, Cats, Dogs, Eels"}},
        {"the round in play", sport.RoundID, 3, {"Sport (4): Aces, Cats, Dogs"}},
        {"a complete round", music.RoundID, 3, {}},
        {"a round not yet played", film.RoundID, 3, {}},
        {"a round with only a deleted team's result", art.RoundID, 3, {}},
        {"the tie-break round", tie.RoundID, 3, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Missing(FindMissingScores(connection(), c.roundId, c.named)), c.missing);
    }

    // A second round in play comes in round order, after the first.
    AddResult(film.RoundID, eels, 3);
    // Eels has the one Film score, so four teams are missing there. Without a third argument three
    // names are listed, so Dogs is counted but not named.
    EXPECT_EQ(Missing(FindMissingScores(connection(), QString())),
              (QStringList{"Sport (4): Aces, Cats, Dogs", "Film (4): Aces, Brains, Cats"}));
}

// Before any score exists nothing is asked, whatever is shown.
TEST_F(MissingScoresTest, NoResultsAnywhereAsksNothing)
{
    const data::Round music = AddRound(QStringLiteral("Music"));
    AddRound(QStringLiteral("Sport"));
    AddTeam(QStringLiteral("Aces"));
    AddTeam(QStringLiteral("Brains"));
    for (const QString &round : {QString(), music.RoundID}) {
        // An empty list, not "not read": the read succeeded and found nothing to report.
        EXPECT_EQ(Missing(FindMissingScores(connection(), round)), QStringList());
        EXPECT_TRUE(ShowDespiteMissingScores(connection(), round));
    }
    // The answer above was true without a message box, so the operator was not interrupted.
    EXPECT_TRUE(messages.boxes().empty());
}

TEST(MissingScoresText, TheQuestionsNameAtMostThreeTeamsAndCountEachRound)
{
    struct Case
    {
        QStringList teams;
        QString question;
    };
    const Case cases[] = {
        {{"Aces"}, QStringLiteral("1 team has no score for Pub's Round: Aces. Show anyway?")},
        {{"Aces", "Brains", "Cats"},
         QStringLiteral("3 teams have no score for Pub's Round: Aces, Brains, Cats. Show anyway?")},
        {{"Aces", "Brains", "Cats", "Dogs"},
         QStringLiteral("4 teams have no score for Pub's Round: Aces, Brains, Cats\u2026 Show "
                        "anyway?")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.teams.size());
        // The count is the full number while mid(0, 3) passes at most three names. Four teams give
        // a count of 4 with three names, and that difference is what the ellipsis in the expected
        // text stands for.
        EXPECT_EQ(MissingScoresQuestion(MissingInRound{
                      "r", "Pub's Round", static_cast<qint32>(c.teams.size()), c.teams.mid(0, 3)}),
                  c.question);
    }
    // With several rounds the question gives counts alone: the team names passed here do not
    // appear in the text, and a count of 1 takes the singular.
    EXPECT_EQ(MissingScoresQuestion(std::vector<MissingInRound>{
                  {"r1", "Music", 1, {"Aces"}}, {"r2", "Sport", 2, {"Aces", "Brains"}}}),
              QStringLiteral("Teams without a score:\n\nMusic: 1 team\nSport: 2 teams\n\nShow "
                             "anyway?"));
}

} // namespace
} // namespace rankery::ui
