// The one score path: what a typed score turns into or why it is refused,
// the save as one step of the evening, and the step taken back and done again.

#include "data/EveningHistory.h"
#include "data/ScoreEntry.h"

#include "tests/data/DataTesting.h"

namespace rankery::test {
namespace {

using data::ScoreEntry;
using data::ScoreRules;

class ScoreEntryTest : public DataFixture
{
protected:
    // Writes each result as team, score/joker, so Aces with 9 and no Joker ends in "9/0". The
    // inner SELECT sorts by TeamID before the rows are joined; the expected texts rely on the team
    // added first sorting first.
    QString stored(const QString &roundId)
    {
        return query(QStringLiteral("SELECT group_concat(TeamID || ' ' || Score || '/' || Joker, "
                                    "', ') FROM (SELECT * FROM Results WHERE RoundID='%1' ORDER "
                                    "BY TeamID)")
                         .arg(roundId));
    }

    // Must be declared before entry, which is built from it. The tests read here what the saves
    // have counted.
    data::Evening evening;
    ScoreEntry entry{connection(), evening};
};

TEST_F(ScoreEntryTest, ChecksTheTextAgainstTheRangeTheHalvesAndTheRoundsMaximum)
{
    const QString notANumber = QStringLiteral("Score must be a numeric value");
    const QString notAHalf
        = QStringLiteral("Score must be a whole number or a half, such as 7.5, 7,5 or 7\u00bd");
    const QString wholeRange
        = QStringLiteral("Score must be a whole number from -2147483648 to 2147483647");
    const QString halfRange = QStringLiteral("Score must be from -1073741824 to 1073741823\u00bd");
    const QString aboveTen = QStringLiteral("Score must not be more than 10, the most a team can "
                                            "score in this round (before its Joker doubles it)");
    struct Case
    {
        const char *typed;
        qint32 halfPoints;
        // The first value is the round's maximum and the second marks a tie-break round; {} sets
        // no maximum. The scale is filled in by the loop.
        ScoreRules rules;
        // The score times the scale: 7½ with half points is 15, while 7 without them stays 7.
        qint32 units;
        QString refusal;
    };
    // With half points the range is half as wide, because the doubled number must fit in 32 bits:
    // 1073741824 times 2 is 2147483648, one too many. The maximum limits only the top, so -5
    // passes.
    const Case cases[] = {
        {"7", 0, {}, 7, {}},
        {"7.5", 0, {}, 8, {}}, // rounds to even
        {"seven", 0, {}, 0, notANumber},
        {"", 1, {}, 0, notANumber},
        {"7\u00bd", 1, {}, 15, {}},
        {"7,25", 1, {}, 0, notAHalf},
        {"3e9", 0, {}, 0, wholeRange},
        {"1073741824", 1, {}, 0, halfRange},
        {"11", 0, {10, false}, 0, aboveTen},
        {"10.5", 1, {10, false}, 0, aboveTen},
        {"10", 1, {10, false}, 20, {}},
        {"-5", 0, {10, false}, -5, {}},
        {"330", 0, {324, true}, 330, {}}, // a tie-break answer may pass the right one
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        ScoreRules rules = c.rules;
        rules.scale = c.halfPoints == 1 ? 2 : 1;
        const data::CheckedScore checked = ScoreEntry::Check(QString::fromUtf8(c.typed), rules);
        EXPECT_EQ(checked.refusal, c.refusal);
        EXPECT_EQ(checked.accepted(), c.refusal.isEmpty());
        if (checked.accepted()) {
            // Compared for accepted scores only; the zeros in the refused rows carry no meaning.
            EXPECT_EQ(checked.units, c.units);
        }
    }
}

TEST_F(ScoreEntryTest, EachSaveIsAStepThatUndoAndRedoWalkInTheFile)
{
    const QString music = addRound(QStringLiteral("Music"));
    const QString aces = addTeam(QStringLiteral("Aces"));
    const QString brains = addTeam(QStringLiteral("Brains"));

    data::Result first;
    // The empty third part of the key says that no stored result is shown, so a row is added. The
    // last argument receives that row with its new identifier.
    ASSERT_EQ(entry.Save({music, aces, {}}, 7, true, {}, &first), ScoreEntry::Outcome::Saved);
    data::Result second;
    ASSERT_EQ(entry.Save({music, brains, {}}, 4, false, {}, &second), ScoreEntry::Outcome::Saved);
    // The host corrects Aces: the result shown is written over.
    ASSERT_EQ(entry.Save({music, aces, first.ResultID}, 9, false, {}), ScoreEntry::Outcome::Saved);
    const QString both = aces + QStringLiteral(" 9/0, ") + brains + QStringLiteral(" 4/0");
    EXPECT_EQ(stored(music), both);
    // The correction counts as a save as well, although only two rows exist.
    EXPECT_EQ(evening.scoresSaved, 3u);
    EXPECT_EQ(evening.lastScoredRound, music);

    // Starts as true, so the check below shows that a successful undo resets it.
    bool failed = true;
    auto step = entry.Undo(failed);
    ASSERT_TRUE(step);
    EXPECT_FALSE(failed);
    EXPECT_EQ(step->TeamID, aces);
    // Undoing the correction brings back the Joker along with the score, 7/1 instead of 9/0.
    EXPECT_EQ(stored(music), aces + QStringLiteral(" 7/1, ") + brains + QStringLiteral(" 4/0"));
    step = entry.Undo(failed);
    ASSERT_TRUE(step);
    // The step before was an insert, so undoing it removes the row of Brains.
    EXPECT_EQ(stored(music), aces + QStringLiteral(" 7/1"));
    step = entry.Redo(failed);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->ResultID, second.ResultID); // inserted again under its identifier
    EXPECT_EQ(stored(music), aces + QStringLiteral(" 7/1, ") + brains + QStringLiteral(" 4/0"));
    ASSERT_TRUE(entry.Redo(failed));
    EXPECT_EQ(stored(music), both);
    EXPECT_FALSE(entry.Redo(failed));
    EXPECT_FALSE(failed); // nothing left to do again is no failure
}

TEST_F(ScoreEntryTest, ARefusedSaveIsNoStepAndARefusedUndoKeepsItsStep)
{
    const QString music = addRound(QStringLiteral("Music"));
    const QString aces = addTeam(QStringLiteral("Aces"));
    ASSERT_EQ(entry.Save({music, aces, {}}, 5, false, {}), ScoreEntry::Outcome::Saved);
    {
        // BEGIN IMMEDIATE keeps other writers out but lets readers in, so the query for the
        // identifier still works while the save and the undo fail.
        OtherProgram other(connection(), databasePath(), "BEGIN IMMEDIATE");
        ASSERT_TRUE(other.holding());
        const QString id = query(QStringLiteral("SELECT ResultID FROM Results"));
        EXPECT_EQ(entry.Save({music, aces, id}, 6, false, {}), ScoreEntry::Outcome::Failed);
        EXPECT_EQ(evening.scoresSaved, 1u);
        // Starts as false, the opposite of the expected value, so Undo has to set it.
        bool failed = false;
        EXPECT_FALSE(entry.Undo(failed));
        EXPECT_TRUE(failed);
    }
    EXPECT_EQ(stored(music), aces + QStringLiteral(" 5/0"));
    bool failed = true;
    ASSERT_TRUE(entry.Undo(failed)); // the step that failed to go back goes now
    EXPECT_EQ(count(QStringLiteral("Results")), QStringLiteral("0"));
    // Nothing is left to undo: the refused save of 6 did not become a step.
    EXPECT_FALSE(entry.Undo(failed));
}

TEST_F(ScoreEntryTest, AnUnreadableResultIsWrittenOverOnlyWhenAllowed)
{
    const QString music = addRound(QStringLiteral("Music"));
    const QString aces = addTeam(QStringLiteral("Aces"));
    // SQLite keeps text in a number column when it cannot convert it, so abc is really stored.
    ASSERT_TRUE(exec(
        QStringLiteral("INSERT INTO Results VALUES ('U1','%1','%2','abc',0)").arg(music, aces)));
    ASSERT_TRUE(connection().CloseDatabase());
    ASSERT_TRUE(connection().OpenDatabase()); // the check at the open sets it aside
    ASSERT_FALSE(connection().UnreadableResult(aces, music).isEmpty());

    int asked = 0;
    // The question is put because an unreadable result is in the way; the answer false leaves it
    // there.
    EXPECT_EQ(entry.Save({music, aces, {}}, 3, false,
                         [&] {
                             ++asked;
                             return false;
                         }),
              ScoreEntry::Outcome::Declined);
    // Without a question to ask, the answer counts as no.
    EXPECT_EQ(entry.Save({music, aces, {}}, 3, false, {}), ScoreEntry::Outcome::Declined);
    EXPECT_EQ(query(QStringLiteral("SELECT Score FROM Results")), QStringLiteral("abc"));
    EXPECT_EQ(evening.scoresSaved, 0u);
    EXPECT_EQ(entry.Save({music, aces, {}}, 3, false, [] { return true; }),
              ScoreEntry::Outcome::Saved);
    EXPECT_EQ(asked, 1);
    // The row keeps its identifier U1 and gets the new score, instead of a second row appearing
    // beside it.
    EXPECT_EQ(query(QStringLiteral("SELECT ResultID || ' ' || Score FROM Results")),
              QStringLiteral("U1 3"));
}

TEST_F(ScoreEntryTest, TheJokerPlayedIsTheFirstRoundInOrderWithAStoredOne)
{
    const QString music = addRound(QStringLiteral("Music"));
    const QString sport = addRound(QStringLiteral("Sport"));
    const QString film = addRound(QStringLiteral("Film"));
    const QString aces = addTeam(QStringLiteral("Aces"));
    EXPECT_EQ(entry.JokerPlayedIn(aces, music), QString());
    // Stored in the reverse of the rounds' order, so an answer that followed the order of entry
    // would give Film.
    addResult(film, aces, 3, 1);
    addResult(sport, aces, 3, 1);
    addResult(music, aces, 3, 0);
    EXPECT_EQ(entry.JokerPlayedIn(aces, music), QStringLiteral("Sport"));
    // The round asked about is left out, so Sport's own Joker is passed over and Film is next.
    EXPECT_EQ(entry.JokerPlayedIn(aces, sport), QStringLiteral("Film"));
    // Only the stored value changes here, and -1 does not count as a played Joker although it is
    // not zero.
    ASSERT_TRUE(exec(QStringLiteral("UPDATE Results SET Joker=-1")));
    EXPECT_EQ(entry.JokerPlayedIn(aces, music), QString()); // as the standings count it
    EXPECT_EQ(ScoreEntry::JokerPlayedText(QStringLiteral("Aces"), QStringLiteral("Sport")),
              QStringLiteral("Aces already played its Joker in Sport."));
}

} // namespace
} // namespace rankery::test
