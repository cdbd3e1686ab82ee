/*
 * Checks the two places where the settings window asks before it touches quiz data: emptying the
 * database, and giving up half points while a score holds one. The fixture stores one round, one
 * team and one result, and gives the part a shell that counts requests to end the program. Answers
 * to message boxes are queued before the action that asks, and the outcome is read from the
 * database file and from the list of boxes shown.
 */
#include "ui/settings/DatabasePart.h"
#include "ui/widgets/Shell.h"

#include "data/DBObject.h"

#include "tests/common/Named.h"
#include "tests/common/WindowFixture.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace rankery::ui {
namespace {

using support::MsgAnswer;

// Records the program's end instead of ending the test run.
class EndingShell final : public NoShell
{
public:
    void ExitApp() override { ++ends; }
    int ends = 0;
};

class DatabasePartTest : public test::WindowFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WindowFixture::SetUp());
        // The part is built before the rows are added, so it has to find them when asked and not
        // when it is made.
        part = std::make_unique<DatabasePart>(connection(), log(), *ending);
        const data::Round round = AddRound(QStringLiteral("Music"));
        AddResult(round.RoundID, AddTeam(QStringLiteral("Owls")).TeamID, 7);
    }
    void TearDown() override
    {
        // The part was given the fixture's connection and log, so it goes before the base class
        // takes the fixture down.
        part.reset();
        WindowFixture::TearDown();
    }

    // Counts the stored results with a query on the database file, so the check does not go
    // through the part. The count comes back as text.
    QString results() const
    {
        return test::QueryOn(databasePath(), QStringLiteral("SELECT COUNT(*) FROM Results"));
    }

    std::shared_ptr<EndingShell> ending = std::make_shared<EndingShell>();
    std::unique_ptr<DatabasePart> part;
};

TEST_F(DatabasePartTest, ResetEmptiesTheQuizAndEndsOnlyWhenTheHostSaysYes)
{
    QPushButton &reset = test::Named<QPushButton>(*part, "Reset database and remove all data");
    EXPECT_FALSE(reset.icon().isNull());

    messages.answerNext(MsgAnswer::No);
    reset.click();
    EXPECT_EQ(results(), "1");
    EXPECT_EQ(ending->ends, 0);

    messages.answerNext(MsgAnswer::Yes);
    reset.click();
    EXPECT_EQ(results(), "0");
    EXPECT_EQ(ending->ends, 1);
    // One question answered No, one answered Yes, and the closing notice, which is the third box.
    ASSERT_EQ(messages.boxes().size(), 3u);
    EXPECT_EQ(messages.boxes()[2].title, "Database reset");
}

TEST_F(DatabasePartTest, HalfPointsGoAtOnceUnlessAScoreHoldsOne)
{
    // The only score is 7, a whole number, so there is nothing to ask about.
    EXPECT_TRUE(part->HalfPointsMayGo());
    EXPECT_TRUE(messages.boxes().empty());

    ASSERT_TRUE(test::ExecOn(databasePath(), QStringLiteral("UPDATE Results SET Score=7.5")));
    for (const MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Yes}) {
        messages.answerNext(answer);
        EXPECT_EQ(part->HalfPointsMayGo(), answer == MsgAnswer::Yes);
        EXPECT_EQ(messages.boxes().back().title, "Allow half points");
    }
    // One box for each pass of the loop; the call at the top added none.
    EXPECT_EQ(messages.boxes().size(), 2u);
}

} // namespace
} // namespace rankery::ui
