// The markers' desk: what a phone's request gets, what reaches the file, and
// the marker's entries as steps of the host's evening.

#include "app/MarkerDesk.h"

#include "data/DBObject.h"
#include "data/EveningHistory.h"
#include "data/MarkerDAO.h"
#include "data/RoundDAO.h"
#include "data/ScoreEntry.h"
#include "data/TeamDAO.h"
#include "live/LiveJson.h"
#include "support/Settings.h"

#include "tests/common/ProgramFixture.h"
#include "tests/ui/PrintQString.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace rankery::test {
namespace {

using data::MarkerDAO;

// Calls the desk directly on the test's thread, without HTTP or a page server. What it saves can
// then be compared with the file, with the saved callback and with the evening's own record.
class MarkerDeskTest : public ProgramFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ProgramFixture::SetUp());
        music = AddRound(QStringLiteral("Music"));
        tie = AddRound(QStringLiteral("Tie"));
        ASSERT_TRUE(ExecOn(databasePath(),
                           QStringLiteral("UPDATE Rounds SET MaxScore=10 WHERE RoundID='%1';"
                                          "UPDATE Rounds SET MaxScore=324 WHERE RoundID='%2'")
                               .arg(music.RoundID, tie.RoundID)));
        ASSERT_TRUE(data::RoundDAO(connection()).SetTieBreak(tie.RoundID, true));
        aces = AddTeam(QStringLiteral("Aces"));
        brains = AddTeam(QStringLiteral("Brains"));
        sam = MarkerDAO(connection()).IssueToken(QStringLiteral("Sam")).toLatin1();
        kim = MarkerDAO(connection()).IssueToken(QStringLiteral("Kim")).toLatin1();
        // The desk calls this after a saved entry; counting the calls shows that a refused entry
        // does not announce a change.
        desk.saved = [this] { ++savedCalls; };
    }

    app::DeskAnswer post(const QByteArray &token, const QJsonObject &body)
    {
        return desk.Answer(token, "POST", "/mark/api/score", body);
    }
    // The defaults describe the plainest entry: Music, no Joker and no wish to replace. A test
    // therefore names just what it is about.
    static QJsonObject entry(const char *team, const char *score, bool joker = false,
                             bool replace = false, const char *round = "Music")
    {
        return QJsonObject{{"round", QLatin1String(round)},
                           {"team", QLatin1String(team)},
                           {"score", QString::fromUtf8(score)},
                           {"joker", joker},
                           {"replace", replace}};
    }
    QString stored() const
    {
        // The left join keeps scores without a marker, which then read as "laptop". Other rounds
        // are left out, so entries for Tie or Film need a query of their own.
        return QueryOn(databasePath(),
                       QStringLiteral("SELECT group_concat(T.TeamName || ' ' || R.Score || '/' || "
                                      "R.Joker || ' ' || ifnull(M.Name, 'laptop'), ', ') FROM "
                                      "Results R JOIN Teams T USING (TeamID) LEFT JOIN Markers M "
                                      "USING (MarkerID) WHERE R.RoundID='%1'")
                           .arg(music.RoundID));
    }
    // QJsonObject keeps its keys sorted, so the text is the same each time, and expected answers
    // must list their keys alphabetically: joker, saved, score.
    static QString json(const QJsonObject &object)
    {
        return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    }

    data::Round music;
    data::Round tie;
    data::Team aces;
    data::Team brains;
    QByteArray sam;
    QByteArray kim;
    // Declared before the desk, which is built with it. Tests hand the same evening to a
    // ScoreEntry to act as the host.
    data::Evening evening;
    app::MarkerDesk desk{connection(), evening};
    int savedCalls = 0;
};

TEST_F(MarkerDeskTest, EachScoreGetsTheAnswerTheHostsDialogWouldGive)
{
    const QString aboveTen = QStringLiteral("Score must not be more than 10, the most a team can "
                                            "score in this round (before its Joker doubles it)");
    struct Case
    {
        const char *what;
        QByteArray token;
        QJsonObject body;
        int status;
        QString answer; // compact JSON
        // Given for refused entries too, so that a refusal which still changed the file is caught.
        QString after; // the round's stored scores
    };
    // The cases run on one file, and each starts from the state the one before left. Kim's 8 meets
    // Sam's 7 and is refused with what is stored; the same entry with replace takes over both
    // score and Joker. "aces" finds Aces, so case does not count in team names. 6.5 is stored as
    // 6. 3e9 is a number but lies beyond 2147483647, so it gets the range message and not the one
    // about the maximum.
    const Case cases[] = {
        {"a score with the Joker", sam, entry("Aces", "7", true), 200,
         R"({"joker":true,"saved":true,"score":"7"})", "Aces 7/1 Sam"},
        {"another marker on a scored team", kim, entry("Aces", "8"), 409,
         R"({"by":"Sam","joker":true,"stored":"7"})", "Aces 7/1 Sam"},
        {"the same, replacing", kim, entry("aces", "8", false, true), 200,
         R"({"joker":false,"saved":true,"score":"8"})", "Aces 8/0 Kim"},
        {"over the maximum", sam, entry("Brains", "11"), 422, json({{"message", aboveTen}}),
         "Aces 8/0 Kim"},
        {"a half in a whole-point quiz rounds as typed at the laptop", sam, entry("Brains", "6.5"),
         200, R"({"joker":false,"saved":true,"score":"6"})", "Aces 8/0 Kim, Brains 6/0 Sam"},
        {"out of range", sam, entry("Brains", "3e9", false, true), 422,
         R"({"message":"Score must be a whole number from -2147483648 to 2147483647"})",
         "Aces 8/0 Kim, Brains 6/0 Sam"},
        {"not a number", sam, entry("Brains", "six", false, true), 422,
         R"({"message":"Score must be a numeric value"})", "Aces 8/0 Kim, Brains 6/0 Sam"},
        {"an unknown team", sam, entry("Cats", "5"), 404, R"({"message":"There is no team Cats."})",
         "Aces 8/0 Kim, Brains 6/0 Sam"},
        {"an unknown round", sam, entry("Aces", "5", false, false, "Film"), 404,
         R"({"message":"There is no round Film."})", "Aces 8/0 Kim, Brains 6/0 Sam"},
        {"a score that is no text",
         sam,
         QJsonObject{{"round", "Music"}, {"team", "Aces"}, {"score", 5}},
         400,
         {},
         "Aces 8/0 Kim, Brains 6/0 Sam"},
        {"an unknown token", QByteArray(32, 'a'), entry("Brains", "1", false, true), 403,
         R"({"message":"This link no longer works. Ask the host for a new one."})",
         "Aces 8/0 Kim, Brains 6/0 Sam"},
    };
    // Grows with each 200 and must match both the callback's count and the evening's. The three
    // accepted entries bring it to 3, and a refused one must move neither.
    int saves = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const app::DeskAnswer answer = post(c.token, c.body);
        EXPECT_EQ(answer.status, c.status);
        // An empty expectation leaves the body unchecked; the malformed entry uses this, where the
        // status alone counts.
        if (!c.answer.isEmpty()) {
            EXPECT_EQ(json(answer.body), c.answer);
        }
        EXPECT_EQ(stored(), c.after);
        saves += c.status == 200;
        EXPECT_EQ(savedCalls, saves);
        EXPECT_EQ(evening.scoresSaved, static_cast<quint64>(saves));
    }
}

TEST_F(MarkerDeskTest, ASecondJokerAndATieBreakAnswerAreTheLaptopsRulesToo)
{
    ASSERT_EQ(post(sam, entry("Aces", "5", true)).status, 200);
    // Aces has already played its Joker in Music, so an ordinary round would refuse this one. Here
    // the entry is accepted and the Joker is dropped, as the false in the answer shows.
    const app::DeskAnswer second = post(sam, entry("Aces", "5", true, false, "Tie"));
    // A tie-break answer has no Joker, so none is refused there.
    EXPECT_EQ(second.status, 200) << json(second.body).toStdString();
    EXPECT_EQ(json(second.body), R"({"joker":false,"saved":true,"score":"5"})");

    // An ordinary round, unlike Tie, so the same request is now held to the rule of one Joker a
    // team.
    const data::Round film = AddRound(QStringLiteral("Film"));
    const app::DeskAnswer again = post(sam, entry("Aces", "5", true, false, "Film"));
    EXPECT_EQ(again.status, 422);
    EXPECT_EQ(again.body.value("message").toString(),
              QStringLiteral("Aces already played its Joker in Music."));

    // The answer past the right one is taken, from "answer" when given.
    QJsonObject answer = entry("Brains", "", false, false, "Tie");
    // The score is left empty on purpose, so the 330 can come from "answer" alone. It lies above
    // the round's MaxScore of 324, which would refuse it in an ordinary round.
    answer.insert("answer", "330");
    EXPECT_EQ(json(post(kim, answer).body), R"({"joker":false,"saved":true,"score":"330"})");
    EXPECT_EQ(QueryOn(databasePath(), QStringLiteral("SELECT Score FROM Results WHERE RoundID='%1' "
                                                     "AND TeamID='%2'")
                                          .arg(tie.RoundID, brains.TeamID)),
              QStringLiteral("330"));
    // The refused Joker must not leave the score behind without it: Film has no row at all.
    EXPECT_EQ(
        QueryOn(
            databasePath(),
            QStringLiteral("SELECT COUNT(*) FROM Results WHERE RoundID='%1'").arg(film.RoundID)),
        QStringLiteral("0"));
}

TEST_F(MarkerDeskTest, ARemovedMarkerEntersNothingAndOthersGoOn)
{
    ASSERT_EQ(post(sam, entry("Aces", "5")).status, 200);
    // Removed as "sam" though issued as "Sam": names are matched without regard to case.
    ASSERT_TRUE(MarkerDAO(connection()).Remove(QStringLiteral("sam")));
    EXPECT_EQ(post(sam, entry("Brains", "4")).status, 403);
    // Reading is refused as well as entering, so a removed marker cannot go on following the
    // scores.
    EXPECT_EQ(desk.Answer(sam, "GET", "/mark/api/quiz", {}).status, 403);
    EXPECT_EQ(post(kim, entry("Brains", "4")).status, 200);
    // A removed marker's scores keep its name.
    EXPECT_EQ(stored(), QStringLiteral("Aces 5/0 Sam, Brains 4/0 Kim"));
    // Removing a name that is not there returns false, so a caller can tell it from a real
    // removal.
    EXPECT_FALSE(MarkerDAO(connection()).Remove(QStringLiteral("Nobody")));

    // A new link for a marker ends the old one.
    const QByteArray newKim = MarkerDAO(connection()).IssueToken(QStringLiteral("KIM")).toLatin1();
    EXPECT_NE(newKim, kim);
    EXPECT_EQ(post(kim, entry("Brains", "4", false, true)).status, 403);
    EXPECT_EQ(post(newKim, entry("Brains", "3", false, true)).status, 200);
}

TEST_F(MarkerDeskTest, AMarkersEntryIsAStepOfTheHostsEvening)
{
    // Works on the same connection and evening as the desk. The shared evening is what lets the
    // host undo a step that a marker made.
    data::ScoreEntry host(connection(), evening);
    ASSERT_EQ(host.Save({music.RoundID, aces.TeamID}, 6, false, {}),
              data::ScoreEntry::Outcome::Saved);
    // Replace is needed even though the stored score came from the laptop and not from another
    // marker.
    ASSERT_EQ(post(sam, entry("Aces", "9", false, true)).status, 200);
    EXPECT_EQ(stored(), QStringLiteral("Aces 9/0 Sam"));

    bool failed = false;
    // The steps come back in reverse. The first undo takes Sam's 9 away and restores the host's 6
    // together with its origin, and the redo brings back the 9 with Sam's name. Two more undos
    // remove the 9 and then the host's own 6, so the round ends empty.
    ASSERT_TRUE(host.Undo(failed)); // the host's Ctrl+Z
    EXPECT_EQ(stored(), QStringLiteral("Aces 6/0 laptop"));
    ASSERT_TRUE(host.Redo(failed));
    EXPECT_EQ(stored(), QStringLiteral("Aces 9/0 Sam"));
    ASSERT_TRUE(host.Undo(failed));
    ASSERT_TRUE(host.Undo(failed));
    // With no rows left group_concat gives NULL, which reads as an empty string.
    EXPECT_EQ(stored(), QString());
}

TEST_F(MarkerDeskTest, TheQuizShowsScoresAsEnteredInTableOrderAndNoStanding)
{
    const data::Team cats = AddTeam(QStringLiteral("Cats"));
    // Cats gets table 1 although it was added last, and Aces gets none. The expected order Cats,
    // Brains, Aces therefore matches neither the names nor the order of adding, and shows that
    // teams without a table come last.
    ASSERT_TRUE(data::TeamDAO(connection()).SetTableNumber(cats.TeamID, 1));
    ASSERT_TRUE(data::TeamDAO(connection()).SetTableNumber(brains.TeamID, 2));
    data::ScoreEntry host(connection(), evening);
    // Saved with the Joker, so that a doubled 12 in place of the entered 6 would show.
    ASSERT_EQ(host.Save({music.RoundID, aces.TeamID}, 6, true, {}),
              data::ScoreEntry::Outcome::Saved);
    ASSERT_EQ(post(kim, entry("Brains", "4")).status, 200);

    app::DeskAnswer quiz = desk.Answer(sam, "GET", "/mark/api/quiz", {});
    ASSERT_EQ(quiz.status, 200);
    // The page's words come along in the program's language.
    EXPECT_EQ(quiz.body.take(QStringLiteral("texts")).toObject(), live::MarkPageTexts());
    // The whole text is compared, so an added field such as a total or a place would fail. A team
    // without scores has an empty object, one without a table has null, and a score saved by the
    // host is marked "laptop".
    EXPECT_EQ(
        json(quiz.body),
        QStringLiteral(
            R"({"halfPoints":false,"marker":"Sam",)"
            R"("rounds":[{"max":10,"name":"Music","number":1,"tieBreak":false},)"
            R"({"max":324,"name":"Tie","number":2,"tieBreak":true}],)"
            R"("teams":[{"name":"Cats","scores":{},"table":1},)"
            R"({"name":"Brains","scores":{"Music":{"by":"Kim","joker":false,"score":"4"}},"table":2},)"
            R"({"name":"Aces","scores":{"Music":{"by":"laptop","joker":true,"score":"6"}},"table":null}]})"));
}

TEST_F(MarkerDeskTest, TheFileKeepsOnlyAHashOfEachTokenMadeAfterASafetyCopy)
{
    // A quiz without markers keeps its file as it was.
    TestFolder other;
    // The folder is changed and the settings followed before DatabasePath() is read, so the new
    // file is made in the second folder and not in the one SetUp used.
    programFolder = other.path();
    followSettings();
    ASSERT_TRUE(CreateDatabase(connection().DatabasePath()));
    ASSERT_TRUE(connection().OpenDatabase());
    ASSERT_FALSE(connection().HasMarkers());
    // Opening the quiz alone must not make a copy: the new database is the one .MDB file there.
    EXPECT_EQ(QDir(other.path()).entryList({QStringLiteral("*.MDB")}, QDir::Files).size(), 1);

    const QString token = MarkerDAO(connection()).IssueToken(QStringLiteral("Sam"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(token).hasMatch());
    // Issuing again for the same name gives a new token, because the file holds no token that
    // could be handed out a second time.
    EXPECT_NE(MarkerDAO(connection()).IssueToken(QStringLiteral("Sam")), token);
    // The hyphen in the pattern leaves the quiz file itself out. Two tokens have been issued by
    // now, yet there is one copy, so the second call made none.
    EXPECT_EQ(QDir(other.path()).entryList({QStringLiteral("Rankery-*.MDB")}, QDir::Files).size(),
              1)
        << "one safety copy, before the first marker";
    const QString path = connection().DatabasePath();
    const QString again = MarkerDAO(connection()).IssueToken(QStringLiteral("Kim"));
    EXPECT_EQ(QueryOn(path, QStringLiteral("SELECT TokenHash FROM Markers WHERE Name='Kim'")),
              MarkerDAO::TokenHash(again));
    // This is the well-known SHA-256 digest of "abc" in lower-case hex. A change of hash or of its
    // spelling would make the links already handed out stop working, so it is fixed here.
    EXPECT_EQ(MarkerDAO::TokenHash(QStringLiteral("abc")),
              QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    // Closed first, so that the bytes read below are what the database leaves on disk.
    ASSERT_TRUE(connection().CloseDatabase());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The raw bytes are searched and not a table, so a token left in some other column or in a
    // freed page would be found as well.
    EXPECT_FALSE(file.readAll().contains(again.toLatin1())) << "the token itself is in the file";
}

} // namespace
} // namespace rankery::test
