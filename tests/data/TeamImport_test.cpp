/*
 * Tests the import of team names from a text or CSV file, from the bytes on disk to the rows in
 * Teams. ReadNames turns a file into names or gives a reason for refusing it, PlanImport divides
 * the names into new ones and ones already present, and AddTeams stores the new ones in a single
 * step. The tests look at the stored rows as well as the returned values, since a refused file or
 * a failed insert must leave the table as it was.
 */
#include "data/TeamImport.h"
#include "support/Logging.h"
#include "support/TeamList.h"

#include "tests/data/DataTesting.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

namespace rankery::test {
namespace {

using data::TeamImport;

// Writes import files into the fixture's folder and reads the stored names back in rowid order,
// which here is the order of insertion.
class TeamImportTest : public DataFixture
{
protected:
    // The team names in the file, in the order they were stored.
    QStringList storedNames()
    {
        const QString joined = query(QStringLiteral(
            "SELECT group_concat(TeamName, char(10)) FROM (SELECT TeamName FROM Teams "
            "ORDER BY rowid)"));
        // An empty table gives an empty string, and splitting that would yield a list with one
        // empty name instead of no names.
        return joined.isEmpty() ? QStringList() : joined.split(QLatin1Char('\n'));
    }
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        QString path = folder.file(name);
        // The file is closed when this object goes out of scope, so the bytes are on disk before
        // the caller opens the path.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Lines of 199 characters and a line end, cut or padded to size bytes.
    static QByteArray bigFile(qint64 size)
    {
        QByteArray bytes;
        bytes.reserve(size);
        for (qint64 i = 0; bytes.size() < size; ++i) {
            QByteArray line = "Team " + QByteArray::number(i);
            bytes += line.leftJustified(199, '.') + '\n';
        }
        bytes.resize(size, 'x');
        return bytes;
    }
    static QByteArray manyNames(int count)
    {
        QByteArray bytes;
        for (int i = 1; i <= count; ++i)
            bytes += "Squad " + QByteArray::number(i) + "\n";
        return bytes;
    }
    // Reads, plans and adds as the window and the command line do.
    std::optional<TeamImport::Plan> import(const QString &path, QString *reason = nullptr)
    {
        const auto names = TeamImport::ReadNames(path, reason);
        if (!names)
            return std::nullopt;
        // Planning must come before adding, as it compares the names with the teams stored so far.
        // Only ReadNames fills in the reason; a failure from here on gives nullopt without one.
        auto plan = TeamImport::PlanImport(connection(), *names);
        if (!plan || !TeamImport::AddTeams(connection(), plan->New))
            return std::nullopt;
        return plan;
    }
};

TEST_F(TeamImportTest, FilesAddTheirNewTeamsInOrder)
{
    struct Case
    {
        const char *name;
        const char *file;
        QByteArray bytes;
        QStringList added;
        QStringList skipped;
    };
    // The cases share one database and depend on their order: ALPHA is skipped in the second file
    // because the first one added Alpha. Of two spellings within a file the first is added and the
    // later one skipped. In a CSV only the first column counts, and a doubled quote inside quotes
    // stands for one. The Kelvin literal is split in two because the "e" after \xAA would
    // otherwise be read as another hex digit.
    const Case cases[] = {
        {"blank lines, bom, crlf, heading",
         "a.txt",
         "\xEF\xBB\xBFTeamName\r\n\r\n  Zulu  \r\nAlpha\r\n\r\n",
         {"Zulu", "Alpha"},
         {}},
        {"already there and twice, ignoring case",
         "b.txt",
         "ALPHA\nBravo\nbravo\n",
         {"Bravo"},
         {"ALPHA", "bravo"}},
        {"quotes, commas and emoji in a csv",
         "c.csv",
         "Team,Players\n\"Smith, Jones\",2\n\"O'Hara \"\"Q\"\"\",3\n\xF0\x9F\xA6\x8A Foxes,4\n",
         {"Smith, Jones", "O'Hara \"Q\"", QStringLiteral("🦊 Foxes")},
         {}},
        {"accents ignore case too", "d.txt", "\xC3\x84rger\n\xC3\xA4RGER\n", {"Ärger"}, {"äRGER"}},
        {"a Kelvin sign is a K",
         "e.txt",
         "Kelvins\n\xE2\x84\xAA"
         "elvins\n",
         {"Kelvins"},
         {QStringLiteral("\u212Aelvins")}},
    };
    QStringList expected;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto plan = import(writeFile(QString::fromLatin1(c.file), c.bytes));
        ASSERT_TRUE(plan);
        EXPECT_EQ(plan->New, c.added);
        EXPECT_EQ(plan->Present, c.skipped);
        // Grows from case to case, so the check below also shows that earlier teams keep their
        // place.
        expected << c.added;
        EXPECT_EQ(storedNames(), expected);
    }
}

TEST_F(TeamImportTest, AFileThatCannotBeReadAddsNothing)
{
    // With one team already there, the check at the end of each case shows both that nothing was
    // added and that nothing was lost.
    addTeam(QStringLiteral("Alpha"));
    struct Case
    {
        const char *name;
        QString path;
        QString reason;
    };
    const Case cases[] = {
        {"missing", folder.file(QStringLiteral("none.csv")), "File not found"},
        {"not utf-8", writeFile(QStringLiteral("latin1.txt"), "Bravo\nCaf\xE9\n"),
         "The file is not UTF-8 text"},
        {"a folder", folder.path(), folder.path() + QStringLiteral(" is a folder")},
        {"a NUL byte on line 3",
         writeFile(QStringLiteral("nul.txt"), QByteArray("Bravo\r\nC\nx\0y\n", 12)),
         "line 3 holds a NUL character"},
        {"a NUL byte past the first piece read",
         writeFile(QStringLiteral("late.txt"),
                   QByteArray(70000, 'a') + "\n\n" + QByteArray(1, '\0')),
         "line 3 holds a NUL character"},
        {"a device without end", QStringLiteral("/dev/zero"), "line 1 holds a NUL character"},
        {"10 MB and one byte",
         writeFile(QStringLiteral("big.txt"), bigFile(support::MaxImportBytes + 1)),
         "The file is larger than 10 MB, the most an import reads"},
        {"100,001 names", writeFile(QStringLiteral("many.txt"), manyNames(100001)),
         "The file holds more than 100,000 names, the most an import adds"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString reason;
        EXPECT_FALSE(import(c.path, &reason));
        EXPECT_EQ(reason, c.reason);
        EXPECT_EQ(log().FunctionName(), QStringLiteral("ReadNames")) << "reported";
        EXPECT_EQ(storedNames(), QStringList{"Alpha"});
    }
}

// All or none: a failure half-way leaves not one of the names behind.
// The limits themselves are allowed.
TEST_F(TeamImportTest, AFileAtTheLimitsIsRead)
{
    QString reason;
    const auto atSize = TeamImport::ReadNames(
        writeFile(QStringLiteral("size.txt"), bigFile(support::MaxImportBytes)), &reason);
    ASSERT_TRUE(atSize) << reason.toStdString();
    // The division rounds up, because the last line may be cut short and is still a name: 400
    // bytes would give 2 names and 401 bytes 3.
    EXPECT_EQ(atSize->size(), (support::MaxImportBytes + 199) / 200);
    const auto atCount = import(writeFile(QStringLiteral("count.txt"), manyNames(100000)));
    ASSERT_TRUE(atCount);
    EXPECT_EQ(atCount->New.size(), 100000);
    EXPECT_EQ(count(QStringLiteral("Teams")), QStringLiteral("100000"));
}

TEST_F(TeamImportTest, AddingIsAllOrNothing)
{
    // The trigger refuses a single name, so the insert fails after others were accepted and there
    // is something to undo.
    ASSERT_TRUE(exec(
        QStringLiteral("CREATE TRIGGER NoDelta BEFORE INSERT ON Teams WHEN NEW.TeamName='Delta' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")));
    EXPECT_FALSE(TeamImport::AddTeams(connection(), {"Alpha", "Bravo", "Delta", "Echo"}));
    EXPECT_EQ(count(QStringLiteral("Teams")), QStringLiteral("0"));
    // Refused in a later statement than the first names went in with.
    QStringList many;
    for (int i = 1; i <= 200; ++i)
        many << QStringLiteral("Squad %1").arg(i);
    // Placed at index 150, so 150 good names come before the refused one and 50 after it.
    many.insert(150, QStringLiteral("Delta"));
    EXPECT_FALSE(TeamImport::AddNames(connection(), many));
    EXPECT_EQ(count(QStringLiteral("Teams")), QStringLiteral("0"));
    // The connection must be usable after the failures, and Alpha can go in now because no trace
    // of the first attempt is left.
    EXPECT_TRUE(TeamImport::AddTeams(connection(), {"Alpha", "Bravo"}));
    EXPECT_EQ(storedNames(), (QStringList{"Alpha", "Bravo"}));
}

// However many names, each goes in once, as given, with an identifier of 26
// digits that follows the one before; the window is handed the same teams.
TEST_F(TeamImportTest, EveryNameIsStoredOnceInOrder)
{
    qsizetype total = 0;
    // Nothing is deleted between sizes, so the table grows to 323 teams. The sizes on both sides
    // of 64, and 130, would show a name lost or stored twice near such a boundary.
    for (const int size : {0, 1, 63, 64, 65, 130}) {
        SCOPED_TRACE(size);
        QStringList names;
        // Every third name has an accent and an emoji that takes two QChars. The size and index at
        // the end keep each name unique over all the rounds.
        for (int i = 0; i < size; ++i)
            names << (i % 3 == 0 ? QStringLiteral("Caf\u00e9 \U0001F98A %1.%2").arg(size).arg(i)
                                 : QStringLiteral("Squad %1.%2").arg(size).arg(i));
        const auto added = TeamImport::AddTeams(connection(), names);
        ASSERT_TRUE(added);
        ASSERT_EQ(added->size(), static_cast<std::size_t>(size));
        total += size;
        // Looks only at the names of this round: at size 63 the total is 64, so the comparison
        // starts at index 1.
        EXPECT_EQ(storedNames().mid(total - size), names);
        const QStringList stored = query(QStringLiteral("SELECT group_concat(TeamID || '=' || "
                                                        "TeamName, char(10)) FROM (SELECT * FROM "
                                                        "Teams ORDER BY rowid)"))
                                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(stored.size(), total);
        for (qsizetype i = 0; i < size; ++i) {
            const data::Team &team = (*added)[static_cast<std::size_t>(i)];
            EXPECT_EQ(stored[total - size + i], team.TeamID + QLatin1Char('=') + team.TeamName);
            EXPECT_EQ(team.TeamName, names[i]);
            EXPECT_TRUE(team.IsSerial);
        }
        // Goes through all teams stored so far and not just the new ones, so identifiers must keep
        // rising from one call to the next as well.
        for (qsizetype i = 0; i < total; ++i) {
            const QString id = stored[i].section(QLatin1Char('='), 0, 0);
            EXPECT_EQ(id.size(), 26);
            EXPECT_TRUE(std::all_of(id.begin(), id.end(), [](QChar c) { return c.isDigit(); }));
            if (i > 0) {
                // Comparing as text is the same as comparing as numbers here, because all
                // identifiers have 26 digits.
                EXPECT_LT(stored[i - 1].section(QLatin1Char('='), 0, 0), id) << i;
            }
        }
    }
    // AddNames returns how many names were added, where AddTeams returns the teams themselves.
    EXPECT_EQ(TeamImport::AddNames(connection(), {QStringLiteral("Last")}), 1);
    EXPECT_EQ(storedNames().back(), QStringLiteral("Last"));
}

TEST_F(TeamImportTest, TenThousandTeamsInOneStep)
{
    QByteArray bytes;
    for (int i = 1; i <= 10000; ++i)
        bytes += "Squad " + QByteArray::number(i) + "\n";
    const auto plan = import(writeFile(QStringLiteral("big.txt"), bytes));
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->New.size(), 10000);
    EXPECT_EQ(count(QStringLiteral("Teams")), QStringLiteral("10000"));
    EXPECT_EQ(query(QStringLiteral("SELECT TeamName FROM Teams ORDER BY rowid DESC LIMIT 1")),
              QStringLiteral("Squad 10000"));
    // Counts distinct identifiers, so two teams given the same one would bring the number below
    // 10000.
    EXPECT_EQ(query(QStringLiteral("SELECT COUNT(DISTINCT TeamID) FROM Teams")),
              QStringLiteral("10000"));
}

TEST(TeamImportText, CountsReadAsASentence)
{
    // The noun changes only with the number added; the skipped count stands without one.
    EXPECT_EQ(TeamImport::CountsText(1, 0), QStringLiteral("1 team added, 0 skipped."));
    EXPECT_EQ(TeamImport::CountsText(28, 2), QStringLiteral("28 teams added, 2 skipped."));
}

} // namespace
} // namespace rankery::test
