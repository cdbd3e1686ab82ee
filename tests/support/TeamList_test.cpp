/*
 * Checks the reading of team names and table numbers from pasted text, from bytes and from files
 * on disk. Plain text gives a name for each line that is not blank, while CSV gives the first
 * column. File bytes must be UTF-8, and a heading on their first line is dropped. Refusals arrive
 * as a thrown Failure whose number tells the cause. The cases sit mainly in tables, with a trace
 * that names the failing row.
 */
#include "support/Failure.h"
#include "support/TeamList.h"

#include "tests/common/TestFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using namespace rankery::support;
using rankery::test::TestFolder;

namespace {

TEST(TeamListTest, PastedTextGivesOneNamePerLine)
{
    struct Case
    {
        const char *name;
        const char *text;
        QStringList names;
    };
    // The three line endings count alike, so "Alpha\r\nBravo\rCharlie" gives three names. Blanks
    // go only from the ends of a line, and order and repeats stay as pasted.
    const Case cases[] = {
        {"one line", "Alpha", {"Alpha"}},
        {"lf", "Alpha\nBravo\n", {"Alpha", "Bravo"}},
        {"crlf and cr", "Alpha\r\nBravo\rCharlie", {"Alpha", "Bravo", "Charlie"}},
        {"blank lines and blanks trimmed", "\n  Alpha  \n\t\n \nBravo\t\n\n", {"Alpha", "Bravo"}},
        {"order kept, duplicates kept for the store to skip",
         "Zulu\nalpha\nZulu",
         {"Zulu", "alpha", "Zulu"}},
        {"commas and quotes are part of the name",
         "Smith, Jones\nThe \"Quiz\" Kings",
         {"Smith, Jones", "The \"Quiz\" Kings"}},
        {"nothing but blanks", " \n\n ", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TeamNamesFromText(QString::fromUtf8(c.text)), c.names);
    }
}

// One rule for a table number, typed in Team Entry, pasted or in a file.
TEST(TeamListTest, ATableNumberIsAWholeNumberFrom1To99999)
{
    // Blanks around the digits are dropped; what is left must be one to five ASCII digits with a
    // value above zero. So 007 gives 7, but 000001 is refused for its six digits although its
    // value is 1, and 00000 for its value.
    const std::pair<const char *, std::optional<qint32>> cases[] = {
        {"1", 1},
        {" 99999 ", 99999},
        {"007", 7},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"0", std::nullopt},
        {"00000", std::nullopt},
        {"100000", std::nullopt},
        {"000001", std::nullopt},
        {"-1", std::nullopt},
        {"+3", std::nullopt},
        {"2.5", std::nullopt},
        {"1e3", std::nullopt},
        {"12a", std::nullopt},
        {"1 2", std::nullopt},
        {"\u0663", std::nullopt}, // an Arabic-Indic three
    };
    for (const auto &[text, number] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TableNumberFromText(QString::fromUtf8(text)), number);
    }
}

TEST(TeamListTest, APastedSecondColumnOfNumbersGivesTableNumbers)
{
    struct Case
    {
        const char *name;
        const char *text;
        QStringList names;
        QHash<QString, qint32> tables;
    };
    // Only the text after the last tab or comma can be a table number: "Smith, Jones, 4" gives the
    // name "Smith, Jones" and table 4. If that text breaks the number rule, the whole line stays
    // the name, as with "C,-2"; so does ",5", which would leave no name. The tables are keyed by
    // the name in lower case, while the list keeps the case as typed.
    const Case cases[] = {
        {"tab and comma",
         "Alpha\t3\nBravo , 12\n",
         {"Alpha", "Bravo"},
         {{"alpha", 3}, {"bravo", 12}}},
        {"names alone", "Alpha\nBravo", {"Alpha", "Bravo"}, {}},
        {"a number in the name stays", "Team 7\nSmith, Jones", {"Team 7", "Smith, Jones"}, {}},
        {"the last field only", "Smith, Jones, 4", {"Smith, Jones"}, {{"smith, jones", 4}}},
        {"zero, six digits and signs are no tables",
         "A\t0\nB\t123456\nC,-2\nD\t2.5",
         {"A\t0", "B\t123456", "C,-2", "D\t2.5"},
         {}},
        {"a number alone is a name", "42\n,5", {"42", ",5"}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const PastedTeams pasted = TeamsFromPaste(QString::fromUtf8(c.text));
        EXPECT_EQ(pasted.names, c.names);
        EXPECT_EQ(pasted.tables, c.tables);
    }
}

TEST(TeamListTest, FilesAreUtf8TextOrTheFirstColumnOfCsv)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
        bool csv;
        QStringList names;
    };
    // The byte order mark stands in a literal of its own because a hex escape runs on through any
    // hex digits after it and would swallow the A of Alpha. In CSV a doubled quote inside a quoted
    // cell gives one quote, and a line break inside it does not end the row.
    const Case cases[] = {
        {"text with bom and crlf",
         "\xEF\xBB\xBF"
         "Alpha\r\nBravo\r\n",
         false,
         {"Alpha", "Bravo"}},
        {"text keeps commas", "Smith, Jones\n", false, {"Smith, Jones"}},
        {"text heading", "Team\nAlpha\n", false, {"Alpha"}},
        {"csv heading TeamName, any case", "teamname,Members\nAlpha,3\n", true, {"Alpha"}},
        {"csv heading after the bom",
         "\xEF\xBB\xBF"
         "Team,x\r\nAlpha,1\r\n",
         true,
         {"Alpha"}},
        {"a later Team is a team", "Alpha\nTeam\n", false, {"Alpha", "Team"}},
        {"csv first column, quoted",
         "\"Smith, Jones\",4\n\"The \"\"Quiz\"\" Kings\",5\nPlain,6\n",
         true,
         {"Smith, Jones", "The \"Quiz\" Kings", "Plain"}},
        {"csv blank first cells skipped", ",x\n  ,y\nAlpha\n", true, {"Alpha"}},
        {"csv name over two lines becomes one", "\"Quiz\r\n Kings\",1\n", true, {"Quiz Kings"}},
        {"emoji and accents",
         "\xF0\x9F\xA6\x8A Foxes\nZ\xC3\xBCrich\n",
         false,
         {QStringLiteral("🦊 Foxes"), QStringLiteral("Zürich")}},
        {"empty file", "", true, {}},
        {"only a heading", "Team\r\n", true, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TeamNamesFromFile(c.bytes, c.csv), c.names);
    }
}

TEST(TeamListTest, BytesThatAreNotUtf8AreRefused)
{
    // E9 opens a longer sequence that the line feed breaks off, FF and FE occur nowhere in UTF-8,
    // and the last C3 lacks its second byte. The middle array needs its length of 6, or it would
    // end at the first zero byte.
    for (const QByteArray &bytes : {QByteArray("Caf\xE9\n"),
                                    QByteArray("\xFF\xFE"
                                               "A\0l\0",
                                               6),
                                    QByteArray("ok\n\xC3")}) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        try {
            TeamNamesFromFile(bytes, false);
            // Reached only when nothing was thrown; without it a wrongly accepted input would pass
            // the test.
            ADD_FAILURE() << "no failure";
        } catch (const Failure &failure) {
            EXPECT_EQ(failure.number(), err::InvalidFileFormat);
            EXPECT_EQ(failure.description(), QStringLiteral("The file is not UTF-8 text"));
        }
    }
}

TEST(TeamListTest, ReadingAFileSaysWhyItCannot)
{
    TestFolder folder;
    ASSERT_TRUE(folder.isValid());
    const QString csvFile = folder.file(QStringLiteral("teams.CSV"));
    QFile file(csvFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Team,Captain\n\"Smith, Jones\",Ann\n");
    // Closing writes out the buffered bytes, so that ReadTeamFile finds them.
    file.close();
    EXPECT_EQ(ReadTeamFile(csvFile), QStringList{QStringLiteral("Smith, Jones")})
        << "a .csv name in capitals is CSV";

    // Turns a throw into its error number; 0 means that the file was read.
    const auto failureOf = [](const QString &name) {
        try {
            ReadTeamFile(name);
        } catch (const Failure &failure) {
            return failure.number();
        }
        return 0;
    };
    EXPECT_EQ(failureOf(folder.file(QStringLiteral("missing.txt"))), err::FileNotFound);
    EXPECT_EQ(failureOf(folder.path()), err::PathFileAccess);
    // Root can read a file whatever its mode bits say, so this check holds only for other users.
    if (geteuid() != 0) {
        ASSERT_EQ(chmod(csvFile.toLocal8Bit().constData(), 0), 0);
        EXPECT_EQ(failureOf(csvFile), err::PermissionDenied);
    }
}

TEST(TeamListTest, TenThousandLinesInOrder)
{
    QByteArray bytes = "\xEF\xBB\xBFTeam\r\n";
    for (int i = 1; i <= 10000; ++i)
        bytes += "Squad " + QByteArray::number(i) + "\r\n";
    const QStringList names = TeamNamesFromFile(bytes, true);
    // Exactly 10000 means that the heading went and no line was lost.
    ASSERT_EQ(names.size(), 10000);
    EXPECT_EQ(names.front(), QStringLiteral("Squad 1"));
    EXPECT_EQ(names[4999], QStringLiteral("Squad 5000"));
    EXPECT_EQ(names.back(), QStringLiteral("Squad 10000"));
}

} // namespace
