/*
 * Checks the Utilities helpers for paths, files, INI files, identifiers, dates, system folders and
 * opening documents against real files in the fixture's folder. A helper that fails gives false or
 * an empty value and reports an error, which the tests read back as the last report with its text,
 * procedure and component. Some failures are meant to be silent, and nothingReported checks those,
 * so it has to come before the first call that is expected to report. Tests that change the time
 * zone, the temporary folder, the locale or the document opener put it back, because the whole
 * process shares these settings.
 */
#include "support/Logging.h"
#include "support/Utilities.h"

#include "tests/common/SupportFixture.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <cstdlib>
#include <ctime>

using namespace rankery;
using namespace rankery::support;

namespace {

class UtilitiesTest : public test::SupportFixture
{
protected:
    Utilities &utilities() { return m_utilities; }

    // GoogleTest builds a new fixture for each test, so the identifier counter starts afresh and
    // the first identifier of a test carries 00001.
    Utilities m_utilities;

    // Looks at the latest report only, so call it straight after the call that should fail. The
    // component is the same for all the helpers; the procedure is the name of the helper that was
    // called.
    void expectReported(const QString &text, const char *procedure)
    {
        EXPECT_EQ(lastReport().text, text);
        EXPECT_EQ(lastReport().procedure, QString::fromLatin1(procedure));
        EXPECT_EQ(lastReport().component, QStringLiteral("Utilities"));
    }

    void makeFile(const QString &name, const QByteArray &bytes = "data")
    {
        writeBytes(folder.file(name), bytes);
    }
};

} // namespace

TEST_F(UtilitiesTest, PathHelpersSplitOnTheLastDotOrSlash)
{
    struct Case
    {
        const char *text;
        const char *extension;
        const char *file;
        const char *path;
    };
    // The extension is whatever follows the last dot of the whole text, even if a slash comes
    // later: "/my.dir/file" gives "dir/file". File and path are split at the last slash, and
    // without a slash both are empty, so "b.txt" has an extension but no file name. "/b.txt" has
    // an empty path, not "/".
    const Case cases[] = {
        {"report.final.txt", "txt", "", ""},
        {"README", "", "", ""},
        {"/my.dir/file", "dir/file", "file", "/my.dir"},
        {"/a/b.txt", "txt", "b.txt", "/a"},
        {"/a/", "", "", "/a"},
        {"/b.txt", "txt", "b.txt", ""},
        {"b.txt", "txt", "", ""},
        {"", "", "", ""},
        {"trailing.", "", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(utilities().GetFileExtension(text), QString::fromLatin1(c.extension));
        EXPECT_EQ(utilities().GetFileFromPath(text), QString::fromLatin1(c.file));
        EXPECT_EQ(utilities().GetPathFromFile(text), QString::fromLatin1(c.path));
    }
    EXPECT_TRUE(nothingReported());
}

TEST_F(UtilitiesTest, CreatePathMakesOnlyTheLastLevel)
{
    const QString target = folder.file(QStringLiteral("new"));
    EXPECT_TRUE(utilities().CreatePath(target + u'/'));
    EXPECT_TRUE(QFileInfo(target).isDir());
    // The file inside shows that a second CreatePath on an existing folder succeeds and leaves its
    // contents alone.
    makeFile(QStringLiteral("new/keep.txt"));
    EXPECT_TRUE(utilities().CreatePath(target));
    EXPECT_TRUE(QFile::exists(target + QStringLiteral("/keep.txt")));
    EXPECT_TRUE(nothingReported());

    // Two levels are missing here, and neither may be made. The report names the path without the
    // trailing slash that was passed in.
    const QString deep = folder.file(QStringLiteral("missing/child"));
    EXPECT_FALSE(utilities().CreatePath(deep + u'/'));
    expectReported(QStringLiteral("[76] Path not found [") + deep + u']', "CreatePath");
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("missing"))));

    EXPECT_FALSE(utilities().CreatePath(QString()));
    expectReported(QStringLiteral("[5] Invalid procedure call or argument []"), "CreatePath");

    // A plain file already has the name, so the folder cannot be made. Only the number is
    // compared, as the first five characters "[58] " hold it.
    makeFile(QStringLiteral("plain"));
    EXPECT_FALSE(utilities().CreatePath(folder.file(QStringLiteral("plain"))));
    EXPECT_EQ(lastReport().text.left(5), QStringLiteral("[58] "));
}

TEST_F(UtilitiesTest, CopyReplacesTheDestinationAndMoveRefusesToReplaceIt)
{
    // The different contents tell afterwards which file was copied over which.
    makeFile(QStringLiteral("a.txt"), "new");
    makeFile(QStringLiteral("b.txt"), "old");
    const QString a = folder.file(QStringLiteral("a.txt"));
    const QString b = folder.file(QStringLiteral("b.txt"));
    const QString c = folder.file(QStringLiteral("c.txt"));

    EXPECT_TRUE(utilities().CopyFile(a, b));
    EXPECT_EQ(readBytes(b), QByteArray("new"));
    EXPECT_EQ(readBytes(a), QByteArray("new"));

    // The error text and the "Failed moving" part follow each other with no blank or line break
    // between them, and the expected text keeps it so.
    EXPECT_FALSE(utilities().MoveFile(a, b));
    expectReported(QStringLiteral("[58] File already existsFailed moving [") + a
                       + QStringLiteral("] to [") + b + u']',
                   "MoveFile");
    EXPECT_TRUE(QFile::exists(a));

    // From here on a is gone, which gives the next copy and move their missing source.
    EXPECT_TRUE(utilities().MoveFile(a, c));
    EXPECT_FALSE(QFile::exists(a));
    EXPECT_EQ(readBytes(c), QByteArray("new"));

    EXPECT_FALSE(utilities().CopyFile(a, b));
    expectReported(QStringLiteral("[53] File not foundFailed copying [") + a
                       + QStringLiteral("] to [") + b + u']',
                   "CopyFile");
    // Here the source is missing and the destination exists. The answer is 53 and not 58, so the
    // missing source takes precedence.
    EXPECT_FALSE(utilities().MoveFile(a, b));
    EXPECT_EQ(lastReport().text.left(5), QStringLiteral("[53] "));

    // A destination in a folder that does not exist gives 76 for both calls, and the failed move
    // must leave its source in place.
    const QString nowhere = folder.file(QStringLiteral("missing/c.txt"));
    EXPECT_FALSE(utilities().CopyFile(c, nowhere));
    EXPECT_EQ(lastReport().text.left(5), QStringLiteral("[76] "));
    EXPECT_FALSE(utilities().MoveFile(c, nowhere));
    EXPECT_EQ(lastReport().text.left(5), QStringLiteral("[76] "));
    EXPECT_TRUE(QFile::exists(c));
}

TEST_F(UtilitiesTest, ExistenceAndDeletion)
{
    makeFile(QStringLiteral("f.txt"));
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("dir/inner")));
    makeFile(QStringLiteral("dir/inner/locked.txt"));
    // A read-only file two levels down makes the later FolderDelete prove that it removes a whole
    // tree, write-protected files included.
    ASSERT_TRUE(QFile::setPermissions(folder.file(QStringLiteral("dir/inner/locked.txt")),
                                      QFileDevice::ReadOwner));
    const QString file = folder.file(QStringLiteral("f.txt"));
    const QString dir = folder.file(QStringLiteral("dir"));

    // Blanks around the name are ignored. Each check answers for its own kind only: a folder is no
    // file and a file is no directory.
    EXPECT_TRUE(utilities().FileExists(QStringLiteral("  ") + file + QStringLiteral("  ")));
    EXPECT_FALSE(utilities().FileExists(dir));
    EXPECT_TRUE(utilities().DirectoryExists(dir));
    EXPECT_FALSE(utilities().DirectoryExists(file));
    // Blank names give false without a report, unlike names that are merely not found, which the
    // delete calls further down report with 53 or 76.
    for (const QString &blank : {QString(), QStringLiteral("   ")}) {
        EXPECT_FALSE(utilities().FileExists(blank));
        EXPECT_FALSE(utilities().DirectoryExists(blank));
        EXPECT_FALSE(utilities().FileDelete(blank));
        EXPECT_FALSE(utilities().FolderDelete(blank));
    }
    EXPECT_TRUE(nothingReported());

    EXPECT_TRUE(utilities().FileDelete(file));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(utilities().FileDelete(file));
    expectReported(QStringLiteral("[53] File not found"), "FileDelete");

    // The trailing slash is accepted. The second call finds nothing and has to report it, so
    // deleting twice is not a silent success.
    EXPECT_TRUE(utilities().FolderDelete(dir + u'/'));
    EXPECT_FALSE(QFileInfo::exists(dir));
    EXPECT_FALSE(utilities().FolderDelete(dir));
    expectReported(QStringLiteral("[76] Path not found"), "FolderDelete");
}

TEST_F(UtilitiesTest, ReadINIValueGivesTheDefaultForEmptyOrMissingValues)
{
    const QString ini = folder.file(QStringLiteral("Rankery.INI"));
    const QString def = QStringLiteral("dflt");
    // The INI file does not exist yet. Reading gives the default and must not create the file.
    EXPECT_EQ(
        utilities().ReadINIValue(ini, QStringLiteral("Application"), QStringLiteral("A"), def),
        def);
    EXPECT_FALSE(QFile::exists(ini));
    // An empty value and a pair of quotes with nothing between them both count as empty and give
    // the default. The value of A has 300 characters, so that the last read can show the cut to
    // 254.
    writeBytes(ini, "[Application]\nEmpty=\nQuotes=\"\"\nA=" + QByteArray(300, 'a') + "\n");
    EXPECT_EQ(
        utilities().ReadINIValue(ini, QStringLiteral("Application"), QStringLiteral("Empty"), def),
        def);
    EXPECT_EQ(
        utilities().ReadINIValue(ini, QStringLiteral("Application"), QStringLiteral("Quotes"), def),
        def);
    EXPECT_EQ(utilities().ReadINIValue(ini, QStringLiteral("Application"),
                                       QStringLiteral("Missing"), def),
              def);
    EXPECT_EQ(utilities().ReadINIValue(ini, QStringLiteral("Other"), QStringLiteral("A"), def),
              def);
    EXPECT_EQ(
        utilities().ReadINIValue(ini, QStringLiteral("Application"), QStringLiteral("A"), def),
        QString(254, u'a'));
    EXPECT_TRUE(nothingReported());
}

TEST_F(UtilitiesTest, ReadINISectionSplitsEntriesAtTheirEqualsSigns)
{
    const QString ini = folder.file(QStringLiteral("Rankery.INI"));
    // The entries cover the odd forms: a second equals sign, a name repeated in other case, a line
    // without an equals sign and an empty value. The second section holds nothing but a comment.
    writeBytes(ini,
               "[Application]\nk=v=w\nDup=1\nbare\nDUP=2\nempty=\n[Empty]\n; only a comment\n");

    const auto map = utilities().ReadINISection(ini, QStringLiteral("Application"));
    ASSERT_TRUE(map);
    // Count gives the highest index and not the number of entries: k, Dup, DUP and empty are four
    // objects at 0 to 3, and bare is left out.
    EXPECT_EQ(map->Count(), 3);
    EXPECT_EQ(map->Objects(0)->name, QStringLiteral("k"));
    // The value ends at the second equals sign, so "k=v=w" gives v and the rest is dropped.
    EXPECT_EQ(map->Objects(0)->Value, QStringLiteral("v"));
    // Names are found without regard to case and the first match wins, so dup gives the 1 of Dup.
    // The later DUP is still kept, at index 2.
    EXPECT_EQ(map->GetObject(QStringLiteral("dup"))->Value, QStringLiteral("1"));
    EXPECT_EQ(map->Objects(2)->Value, QStringLiteral("2"));
    EXPECT_EQ(map->GetObject(QStringLiteral("empty"))->Value, QString());
    EXPECT_EQ(map->GetObject(QStringLiteral("bare")), nullptr);

    // A section without entries gives a null pointer, just like a missing section or a missing
    // file, so callers must test the result before they use it.
    EXPECT_EQ(utilities().ReadINISection(ini, QStringLiteral("Empty")), nullptr);
    EXPECT_EQ(utilities().ReadINISection(ini, QStringLiteral("Missing")), nullptr);
    EXPECT_EQ(
        utilities().ReadINISection(folder.file(QStringLiteral("none.ini")), QStringLiteral("A")),
        nullptr);
    EXPECT_TRUE(nothingReported());
}

TEST_F(UtilitiesTest, ReadINISectionDeliversOnlyWhatFitsItsBuffer)
{
    // 100 entries of 39 characters: 51 of them fit the 2048 characters.
    QByteArray text = "[Big]\n";
    // The number is padded to three digits so that the entries are equally long: 7 characters for
    // "Key000=" and 32 for the value. With one separator each they take 40, so 51 entries need
    // 2040 characters and a 52nd would need 2080.
    for (int i = 0; i < 100; ++i)
        text += QStringLiteral("Key%1=%2\n")
                    .arg(i, 3, 10, QChar(u'0'))
                    .arg(QString(32, u'v'))
                    .toLatin1();
    const QString ini = folder.file(QStringLiteral("Big.INI"));
    writeBytes(ini, text);
    const auto map = utilities().ReadINISection(ini, QStringLiteral("Big"));
    ASSERT_TRUE(map);
    // Again the highest index: 51 entries lie at 0 to 50, and as the keys start at Key000 the last
    // one is Key050.
    EXPECT_EQ(map->Count(), 50);
    EXPECT_EQ(map->Objects(50)->name, QStringLiteral("Key050"));
}

TEST_F(UtilitiesTest, WritesReportFailuresUnderTheirOwnNames)
{
    const QString ini = folder.file(QStringLiteral("Rankery.INI"));
    EXPECT_TRUE(utilities().WriteINIValue(ini, QStringLiteral("Application"), QStringLiteral("A"),
                                          QStringLiteral("1")));
    // A section is passed as entries that each end in a zero character, with one more zero at the
    // end. arg puts the zero character in for all three %1 marks, and each entry becomes a line of
    // the file.
    EXPECT_TRUE(utilities().WriteSection(ini, QStringLiteral("Second"),
                                         QStringLiteral("X=1%1Y=2%1%1").arg(QChar(u'\0'))));
    EXPECT_EQ(readBytes(ini), QByteArray("[Application]\nA=1\n[Second]\nX=1\nY=2\n"));
    EXPECT_TRUE(nothingReported());

    // A plain file stands where the path needs a folder, so the INI file can be neither found nor
    // created below it.
    makeFile(QStringLiteral("afile"));
    const QString unwritable = folder.file(QStringLiteral("afile/sub/Rankery.INI"));
    EXPECT_FALSE(utilities().WriteINIValue(unwritable, QStringLiteral("Application"),
                                           QStringLiteral("A"), QStringLiteral("1")));
    expectReported(QStringLiteral("[76] Path not found"), "WriteINIValue");
    EXPECT_FALSE(
        utilities().WriteSection(unwritable, QStringLiteral("Application"), QStringLiteral("A=1")));
    expectReported(QStringLiteral("[76] Path not found"), "WriteSection");
    // A line break in the value would add a further line to the file, here a section heading. The
    // write is refused with error 5, and the file must still hold the same bytes as before.
    EXPECT_FALSE(utilities().WriteINIValue(ini, QStringLiteral("Application"), QStringLiteral("A"),
                                           QStringLiteral("1\n[Evil]")));
    expectReported(QStringLiteral("[5] Invalid procedure call or argument"), "WriteINIValue");
    EXPECT_EQ(readBytes(ini), QByteArray("[Application]\nA=1\n[Second]\nX=1\nY=2\n"));
}

TEST_F(UtilitiesTest, GenerateUniqueMakesDistinct26DigitIdentifiers)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{26}$"));
    const QString before = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
    // The clock is read before and after, so the first 14 digits must lie between the two readings
    // even if a second passes in between.
    const QString first = utilities().GenerateUnique();
    const QString second = utilities().GenerateUnique();
    const QString after = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
    for (const QString &id : {first, second}) {
        SCOPED_TRACE(id.toStdString());
        EXPECT_TRUE(digits.match(id).hasMatch());
        EXPECT_GE(id.left(14), before);
        EXPECT_LE(id.left(14), after);
    }
    // The counter takes the five digits from position 16 on and goes up by one with each call.
    EXPECT_EQ(first.mid(16, 5), QStringLiteral("00001"));
    EXPECT_EQ(second.mid(16, 5), QStringLiteral("00002"));
    EXPECT_NE(first, second);

    // One shared counter for the whole run, so a thousand calls never repeat.
    QSet<QString> seen{first, second};
    // The set starts with the two identifiers from above, so 1000 further distinct ones make 1002;
    // a repeat would leave it smaller.
    for (int i = 0; i < 1000; ++i)
        seen.insert(utilities().GenerateUnique());
    EXPECT_EQ(seen.size(), 1002);
}

// Many at once are those of one instant: the same date-time, the counter
// shared with the single ones and going up, so they keep their order.
TEST_F(UtilitiesTest, GenerateUniquesMakesManyOfOneInstantInOrder)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{26}$"));
    EXPECT_TRUE(utilities().GenerateUniques(0).isEmpty());
    const QString before = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
    const QString first = utilities().GenerateUnique();
    // The identifiers come as one run of bytes without separators, so number i starts at i *
    // UniqueLength.
    const QByteArray many = utilities().GenerateUniques(5000);
    const QString last = utilities().GenerateUnique();
    const QString after = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
    ASSERT_EQ(many.size(), 5000 * Utilities::UniqueLength);
    // Starting from the single identifier made before the batch extends the order check over the
    // join between the two.
    QString previous = first;
    for (int i = 0; i < 5000; ++i) {
        const QString id
            = QString::fromLatin1(many.mid(i * Utilities::UniqueLength, Utilities::UniqueLength));
        ASSERT_TRUE(digits.match(id).hasMatch()) << id.toStdString();
        ASSERT_EQ(id.left(16), QString::fromLatin1(many.left(16))) << "one instant";
        // The single call took 00001, so entry 0 of the batch has 00002 and entry 4999 has 05001.
        // The single call after the batch therefore has to get 05002.
        ASSERT_EQ(id.mid(16, 5), QStringLiteral("%1").arg(i + 2, 5, 10, QLatin1Char('0')));
        ASSERT_GT(id, previous) << i;
        previous = id;
    }
    EXPECT_GE(previous.left(14), before);
    EXPECT_LE(previous.left(14), after);
    EXPECT_EQ(last.mid(16, 5), QStringLiteral("05002"));
    EXPECT_GT(last, previous);
}

// The digits are the local time, also in a zone with a quarter-hour
// offset, and they keep the order in which they were made.
TEST_F(UtilitiesTest, GenerateUniqueGivesLocalTimeInOrder)
{
    // Kept so that it can be restored: a null array means that TZ was not set at all, which
    // differs from a TZ set to an empty text.
    const QByteArray zone = qgetenv("TZ");
    for (const char *name : {"UTC", "Asia/Kathmandu", "America/St_Johns"}) {
        SCOPED_TRACE(name);
        qputenv("TZ", name);
        // Makes the C library read TZ again, so that the identifier and the clock readings around
        // it use the same zone.
        tzset();
        // A new object for each zone starts its counter at 1, which is why the last of the 20000
        // calls must carry 20000.
        Utilities fresh;
        const QString before
            = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
        QString previous;
        for (int i = 0; i < 20000; ++i) {
            const QString id = fresh.GenerateUnique();
            ASSERT_EQ(id.size(), 26);
            ASSERT_GT(id, previous) << "call " << i;
            previous = id;
        }
        const QString after
            = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
        EXPECT_GE(previous.left(14), before);
        EXPECT_LE(previous.left(14), after);
        EXPECT_EQ(previous.mid(16, 5), QStringLiteral("20000"));
    }
    // An unset variable is removed again and not set to an empty text, and tzset then brings the
    // old zone back into force.
    if (zone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    tzset();
}

TEST_F(UtilitiesTest, FormatDateTimeFollowsTheModeTable)
{
    const QString given = QStringLiteral("07/Mar/2024 09:05:03");
    struct Case
    {
        qint32 mode;
        const char *expected;
    };
    // The modes are single values and not flags to combine: 3 is not 1 and 2 together, but an
    // unknown mode like 0 and -1, and gives the text back as it came. 16 and 32 replace the time
    // by the first and the last second of the day.
    const Case cases[] = {
        {1, "07/Mar/2024"},
        {2, "07/Mar/2024 09:05:03"},
        {4, "09:05:03"},
        {8, "07/Mar/2024 09:05:03"},
        {16, "07/Mar/2024 00:00:00"},
        {32, "07/Mar/2024 23:59:59"},
        {64, "20240307"},
        {128, "20240307090503"},
        {3, "07/Mar/2024 09:05:03"},
        {0, "07/Mar/2024 09:05:03"},
        {-1, "07/Mar/2024 09:05:03"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(utilities().FormatDateTime(c.mode, given), QString::fromLatin1(c.expected));
    }
    EXPECT_EQ(utilities().FormatDateTime(2, QStringLiteral("2024-03-07T21:15:00")),
              QStringLiteral("07/Mar/2024 21:15:00"));
    // An unknown mode does not even need a date: the text comes back unchanged and nothing is
    // reported. With mode 2 below, the same text gives an empty string and a type mismatch.
    EXPECT_EQ(utilities().FormatDateTime(3, QStringLiteral("not a date")),
              QStringLiteral("not a date"));
    EXPECT_TRUE(nothingReported());

    EXPECT_EQ(utilities().FormatDateTime(2, QStringLiteral("not a date")), QString());
    expectReported(QStringLiteral("[13] Type mismatch"), "FormatDateTime");
}

TEST_F(UtilitiesTest, DatesNameTheMonthInTheUsersLanguageExceptTheStableOne)
{
    // A default-constructed QLocale holds the current default, which is set again further down.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString given = QStringLiteral("07/Mar/2024 09:05:03");
    EXPECT_EQ(utilities().FormatDateTime(1, given), QStringLiteral("07/M\u00e4rz/2024"));
    EXPECT_EQ(utilities().FormatDateTime(2, given), QStringLiteral("07/M\u00e4rz/2024 09:05:03"));
    EXPECT_EQ(utilities().FormatDateTime(128, given), QStringLiteral("20240307090503"));
    // The program reads back what it showed.
    EXPECT_EQ(utilities().FormatDateTime(8, QStringLiteral("07/M\u00e4rz/2024 09:05:03")),
              QStringLiteral("07/M\u00e4rz/2024 09:05:03"));
    EXPECT_TRUE(nothingReported());

    // Taken while German is still the default, so the check below, which parses it with the C
    // locale, shows that the user's language has no part in it.
    const QString stable = Utilities::StableDateTime();
    QLocale::setDefault(before);
    EXPECT_EQ(stable.size(), 20) << stable.toStdString();
    EXPECT_TRUE(QLocale::c().toDateTime(stable, QStringLiteral("dd/MMM/yyyy HH:mm:ss")).isValid())
        << stable.toStdString();
}

TEST_F(UtilitiesTest, ADateWithoutTimeTakesTheCurrentTimeOfDay)
{
    const QString text = utilities().FormatDateTime(2, QStringLiteral("07/Mar/2024"));
    const QTime now = QTime::currentTime();
    ASSERT_EQ(text.size(), 20);
    EXPECT_EQ(text.left(12), QStringLiteral("07/Mar/2024 "));
    const QTime time = QTime::fromString(text.mid(12), QStringLiteral("HH:mm:ss"));
    ASSERT_TRUE(time.isValid());
    // Taken without sign, as the clock is read a moment after the text was made. If midnight falls
    // between, 23:59:59 and 00:00:01 lie 86398 seconds apart, which the second half of the check
    // accepts.
    const int apart = std::abs(time.secsTo(now));
    EXPECT_TRUE(apart <= 2 || apart >= 86400 - 2) << text.toStdString(); // midnight may pass
}

TEST_F(UtilitiesTest, GetDateTimeRendersTheClock)
{
    // Expects a month of one capital and two small letters, as in Mar.
    static const QRegularExpression mode2(
        QStringLiteral("^\\d\\d/[A-Z][a-z]{2}/\\d{4} \\d\\d:\\d\\d:\\d\\d$"));
    const QString now = utilities().GetDateTime(2);
    EXPECT_TRUE(mode2.match(now).hasMatch()) << now.toStdString();
    EXPECT_EQ(utilities().GetDateTime(64),
              QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    EXPECT_TRUE(utilities().getRemoteTOD(QStringLiteral("anyserver")).isValid());
}

TEST_F(UtilitiesTest, FoldersOfTheSystem)
{
    EXPECT_EQ(utilities().SystemDirectory(), QStringLiteral("/usr/lib"));
    // The file is never created, and the answer is "0" all the same.
    EXPECT_EQ(utilities().GetFileVersion(folder.file(QStringLiteral("any.so"))),
              QStringLiteral("0"));

    const QByteArray saved = qgetenv("TMPDIR");
    const QString base = folder.path() + QStringLiteral("tmp");
    ASSERT_TRUE(QDir().mkpath(base));
    // With or without a slash at its end, TMPDIR has to give a path that ends in exactly one.
    for (const QString &tmp : {base, base + u'/'}) {
        SCOPED_TRACE(tmp.toStdString());
        qputenv("TMPDIR", tmp.toUtf8());
        EXPECT_EQ(utilities().ReturnTempPath(programFolder), base + u'/');
    }
    // A temporary folder that is not there: the program folder instead, for
    // the log as well.
    qputenv("TMPDIR", (base + QStringLiteral("/gone")).toUtf8());
    EXPECT_EQ(utilities().ReturnTempPath(programFolder), programFolder);
    EXPECT_EQ(Logging(programFolder).LogPath(), programFolder);
    if (saved.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", saved);
}

namespace {

// The opener is a plain function without state of its own, so it records its calls here and takes
// its answer from openerAnswer.
QStringList openedFiles;
bool openerAnswer = true;

bool recordingOpener(const QString &fileName)
{
    openedFiles << fileName;
    return openerAnswer;
}

// Installs the recording opener for as long as the object lives. The constructor clears what an
// earlier test left behind, and the destructor takes the opener out again, even when a test ends
// early.
struct OpenerInstalled
{
    OpenerInstalled()
    {
        openedFiles.clear();
        openerAnswer = true;
        SetDocumentOpener(recordingOpener);
    }
    ~OpenerInstalled() { SetDocumentOpener(nullptr); }
};

} // namespace

TEST_F(UtilitiesTest, OpenFileHandsExistingFilesToTheDesktop)
{
    const OpenerInstalled opener;
    makeFile(QStringLiteral("Rankery.PDF"));
    const QString pdf = folder.file(QStringLiteral("Rankery.PDF"));

    // A missing file is turned down before the opener is asked, so the list stays empty.
    EXPECT_FALSE(utilities().OpenFile(folder.file(QStringLiteral("missing.pdf"))));
    EXPECT_TRUE(openedFiles.isEmpty());

    EXPECT_TRUE(utilities().OpenFile(pdf));
    // The opener's refusal becomes the result of OpenFile. The file was still handed over, so the
    // list holds it twice.
    openerAnswer = false;
    EXPECT_FALSE(utilities().OpenFile(pdf));
    EXPECT_EQ(openedFiles, (QStringList{pdf, pdf}));
}
