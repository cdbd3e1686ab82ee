/*
 * Checks the message log, both what it keeps in memory and what it writes to disk, together with
 * PadField, which shapes the columns of fixed-width records. The fixture points the log at a known
 * folder; the tests then set a debug level and a destination, send messages through ProgramError
 * or Record, and read the file back as raw bytes. A message of type 4 stays out of the file at
 * levels 0 and 3 and reaches it at level 4. The last message can be read from the log object even
 * when no file is written.
 */
#include "support/Logging.h"
#include "support/PadField.h"
#include "support/Session.h"
#include "support/Utilities.h"

#include "tests/common/SupportFixture.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>

using namespace rankery;
using namespace rankery::support;

namespace {

// Gives the tests a log file in a known folder and helpers that take the file apart by line and by
// column.
class LoggingTest : public test::SupportFixture
{
protected:
    // The base class goes first, because folder and log() belong to it. The name is joined without
    // a slash, so this counts on folder.path() ending in one.
    void SetUp() override
    {
        test::SupportFixture::SetUp();
        logFolder = folder.path() + QStringLiteral("logs/");
        ASSERT_TRUE(QDir().mkpath(logFolder));
        log().setLogPath(logFolder);
    }

    QString logFile() const { return logFolder + QStringLiteral("ISApplication.Log"); }

    // The file's lines without their ends, each of which must be CR LF.
    QList<QByteArray> logLines() const
    {
        // Equal counts mean that no LF stands without a CR before it.
        QByteArray bytes = readBytes(logFile());
        EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
        EXPECT_TRUE(bytes.isEmpty() || bytes.endsWith("\r\n"));
        bytes.replace("\r\n", "\n");
        // Removes the last LF, so that split does not add an empty entry after the last record. On
        // an empty array chop does nothing.
        bytes.chop(1);
        // Splitting an empty array would give one empty entry, so an empty file is handled apart
        // and gives no lines.
        return bytes.isEmpty() ? QList<QByteArray>() : bytes.split('\n');
    }

    // Offsets count bytes, not characters, so text beyond ASCII in an earlier column would shift
    // the later ones. A length of -1 takes the rest of the line.
    static QString cut(const QByteArray &line, qsizetype from, qsizetype length)
    {
        return QString::fromUtf8(line.mid(from, length));
    }

    QString logFolder;
};

} // namespace

TEST(PadFieldTest, CutsLongTextAndFillsShortText)
{
    struct Case
    {
        QString text;
        qint32 width;
        QString expected;
    };
    // Text longer than the width is cut untrimmed and gets one blank, so the result is one wider
    // than asked: "Alexander" in 4 gives "Alex " with 5 characters. Text that fits is trimmed and
    // filled to the width. A width of 0 or less cuts everything away and leaves the one blank.
    const Case cases[] = {
        {QStringLiteral("Total"), 10, QStringLiteral("Total     ")},
        {QStringLiteral("  ab "), 4, QStringLiteral("  ab ")},
        {QStringLiteral("  ab "), 6, QStringLiteral("ab    ")},
        {QStringLiteral("Alexander"), 4, QStringLiteral("Alex ")},
        {QString(), 3, QStringLiteral("   ")},
        {QStringLiteral("  ab  "), 10, QStringLiteral("ab        ")},
        {QStringLiteral("exact"), 5, QStringLiteral("exact")},
        {QStringLiteral("\tx\t"), 5, QStringLiteral("\tx\t  ")}, // only blanks are trimmed
        {QStringLiteral("abc"), 0, QStringLiteral(" ")},
        {QStringLiteral("abc"), -2, QStringLiteral(" ")},
    };
    for (const Case &c : cases) {
        // The quotes make leading and trailing blanks visible in the trace.
        SCOPED_TRACE(QStringLiteral("'%1' in %2").arg(c.text).arg(c.width).toStdString());
        EXPECT_EQ(PadField(c.text, c.width), c.expected);
    }
}

TEST_F(LoggingTest, LogPathAlwaysEndsInOneSlash)
{
    // A missing slash is added, an existing one is not doubled, and blanks around the path are
    // dropped.
    log().setLogPath(QStringLiteral("/var/logs"));
    EXPECT_EQ(log().LogPath(), QStringLiteral("/var/logs/"));
    log().setLogPath(QStringLiteral("  /var/logs/  "));
    EXPECT_EQ(log().LogPath(), QStringLiteral("/var/logs/"));

    // A log that was given no path falls back to the temporary path for the program folder.
    // Destination 1 is the fixed-width layout, which the test of those records leaves in place.
    const Logging fresh;
    EXPECT_EQ(fresh.LogPath(), Utilities().ReturnTempPath(programFolder));
    EXPECT_EQ(fresh.DebugLevel(), 0);
    EXPECT_EQ(fresh.LogDestination(), 1);
}

TEST_F(LoggingTest, ByDefaultNothingReachesTheFile)
{
    log().ProgramError(53, QStringLiteral("File not found"), QStringLiteral("FileDelete"),
                       QStringLiteral("Utilities"));
    EXPECT_FALSE(QFile::exists(logFile()));
    EXPECT_EQ(log().MessageType(), 4);
    EXPECT_EQ(log().MessageNumber(), 9700);
    EXPECT_EQ(log().MessageText(), QStringLiteral("[53] File not found"));
    EXPECT_EQ(log().FunctionName(), QStringLiteral("FileDelete"));
    EXPECT_EQ(log().ObjectName(), QStringLiteral("Utilities"));

    // Level 3 is one below the message's type 4, so there is still no file, although the message
    // itself is replaced.
    log().setDebugLevel(3);
    log().ProgramError(76, QStringLiteral("Path not found"), QStringLiteral("P"),
                       QStringLiteral("C"));
    EXPECT_FALSE(QFile::exists(logFile()));
    EXPECT_EQ(log().MessageText(), QStringLiteral("[76] Path not found"));
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(LoggingTest, FixedWidthRecordsFollowTheirHeader)
{
    log().setDebugLevel(4);
    // The record holds whole seconds: one made at 12:00:05.900 reads 12:00:05 and would seem older
    // than a time taken just before it. The second of slack allows for that.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    // A desktop in another language changes nothing in the record.
    const QLocale language;
    // The default locale belongs to the whole process. It is put back right after the call, before
    // an assertion could end the test.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    log().ProgramError(53, QStringLiteral("File not found"), QStringLiteral("FileDelete"),
                       QStringLiteral("Utilities"));
    QLocale::setDefault(language);
    QList<QByteArray> lines = logLines();
    // Title, rule and one record. The test stops here on any other count, since the lines are
    // indexed below.
    ASSERT_EQ(lines.size(), 3);
    const QByteArray title = lines[0];
    EXPECT_EQ(title,
              QByteArray("Type Data/Time             Component      Version Msg Number     "
                         "Function            Object              Session                       "
                         "Username       Machine Name   Description"));
    // The rule is 100 dashes long and so shorter than the title above it.
    EXPECT_EQ(lines[1], QByteArray(100, '-'));

    const QByteArray &record = lines[2];
    const Session &session = log().session();
    // The offsets are sums of the widths: 5 for the type, 20 and two blanks for the time, then 15,
    // 8, 15, 20, 20, 30, 15 and 15, which puts the description at 165. This holds as long as no
    // field is longer than its column.
    EXPECT_EQ(cut(record, 0, 5), QStringLiteral("4    "));
    // The record's own time, in the stable English form of 20 characters.
    const QDateTime written
        = QLocale::c().toDateTime(cut(record, 5, 20), QStringLiteral("dd/MMM/yyyy HH:mm:ss"));
    EXPECT_TRUE(written.isValid()) << cut(record, 5, 20).toStdString();
    EXPECT_GE(written, before);
    EXPECT_LE(written, QDateTime::currentDateTime().addSecs(1));
    EXPECT_EQ(cut(record, 25, 2), QStringLiteral("  "));
    EXPECT_EQ(cut(record, 27, 15), PadField(session.Executable, 15));
    EXPECT_EQ(cut(record, 42, 8), PadField(session.Version, 8));
    EXPECT_EQ(cut(record, 50, 15), QStringLiteral("9700           "));
    EXPECT_EQ(cut(record, 65, 20), PadField(QStringLiteral("FileDelete"), 20));
    EXPECT_EQ(cut(record, 85, 20), PadField(QStringLiteral("Utilities"), 20));
    EXPECT_EQ(cut(record, 105, 30), PadField(session.SessionID, 30));
    EXPECT_EQ(cut(record, 135, 15), PadField(session.Username, 15));
    EXPECT_EQ(cut(record, 150, 15), PadField(session.MachineName, 15));
    EXPECT_EQ(cut(record, 165, -1), QStringLiteral("[53] File not found"));

    // A second record adds one line; a 25-character procedure pushes the rest by one.
    log().ProgramError(58, QStringLiteral("File already exists"),
                       QStringLiteral("AVeryLongProcedureName123"), QStringLiteral("Utilities"));
    lines = logLines();
    ASSERT_EQ(lines.size(), 4);
    // The name is cut to 20 characters and gets one blank, 21 in all, so the description starts at
    // 166 instead of 165.
    EXPECT_EQ(cut(lines[3], 65, 21), QStringLiteral("AVeryLongProcedureNa "));
    EXPECT_EQ(cut(lines[3], 166, -1), QStringLiteral("[58] File already exists"));
}

TEST_F(LoggingTest, CommaSeparatedRecordsQuoteOnlyTheDescription)
{
    log().setDebugLevel(4);
    log().setLogDestination(2);
    log().ProgramError(5, QStringLiteral("bad, \"very\" bad"), QStringLiteral("P"),
                       QStringLiteral("C"));
    const QList<QByteArray> lines = logLines();
    // This layout has a title line but no rule, so one record makes two lines.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0],
              QByteArray("Type,Data/Time,Component,Version,Message Number,Function,Object,"
                         "Session,Username,MachineName,Description"));
    const Session &session = log().session();
    const QString record = QString::fromUtf8(lines[1]);
    const QString expectedTail = u',' + session.Executable + u',' + session.Version
                                 + QStringLiteral(",9700,P,C,") + session.SessionID + u','
                                 + session.Username + u',' + session.MachineName
                                 + QStringLiteral(",\"[5] bad, \"very\" bad\"");
    EXPECT_TRUE(record.startsWith(QStringLiteral("4,")));
    EXPECT_TRUE(record.endsWith(expectedTail)) << record.toStdString();
    // The time is not known in advance, so the record is checked by its start, its tail and its
    // length: 2 characters for "4,", 20 for the time, then the tail.
    EXPECT_EQ(record.size(), 2 + 20 + expectedTail.size());
}

TEST_F(LoggingTest, AnUnknownLayoutWritesEmptyLines)
{
    log().setDebugLevel(4);
    log().setLogDestination(3);
    log().ProgramError(5, QStringLiteral("x"), QStringLiteral("P"), QStringLiteral("C"));
    // One message leaves two line ends, just as the other layouts write a title before their first
    // record.
    EXPECT_EQ(readBytes(logFile()), QByteArray("\r\n\r\n"));
}

TEST_F(LoggingTest, TheHeaderIsWrittenOnlyOnceEvenWhenTheFileGoes)
{
    log().setDebugLevel(4);
    log().ProgramError(1, QStringLiteral("one"), QStringLiteral("P"), QStringLiteral("C"));
    log().ProgramError(2, QStringLiteral("two"), QStringLiteral("P"), QStringLiteral("C"));
    // Two lines of header and two records.
    ASSERT_EQ(logLines().size(), 4);
    ASSERT_TRUE(QFile::remove(logFile()));
    log().ProgramError(3, QStringLiteral("three"), QStringLiteral("P"), QStringLiteral("C"));
    const QList<QByteArray> lines = logLines();
    // The log object has already written its header, so the recreated file holds nothing but the
    // new record.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].endsWith("[3] three"));

    // A log that existed before this run gets no header.
    Logging next;
    next.setLogPath(logFolder);
    next.setDebugLevel(4);
    next.ProgramError(4, QStringLiteral("four"), QStringLiteral("P"), QStringLiteral("C"));
    // next has written no header itself; the file it finds is what keeps it from adding one. One
    // record from before and one from next make two lines.
    EXPECT_EQ(logLines().size(), 2);
}

TEST_F(LoggingTest, TypesEightSixteenAndThirtyTwoAreNotKept)
{
    // A kept message goes first, so that any field overwritten by the loop below would show.
    log().Record(4, 9700, QStringLiteral("kept"), QStringLiteral("P"), QStringLiteral("C"));
    for (const qint32 type : {8, 16, 32}) {
        SCOPED_TRACE(type);
        log().Record(type, 1, QStringLiteral("passing"), QStringLiteral("Q"), QStringLiteral("D"));
        EXPECT_EQ(log().MessageText(), QStringLiteral("kept"));
        EXPECT_EQ(log().MessageType(), 4);
        EXPECT_EQ(log().FunctionName(), QStringLiteral("P"));
    }
    // Type 2 does replace the kept message, so it is the type that decides and not the mere fact
    // of a later call.
    log().Record(2, 7, QStringLiteral("other"), QStringLiteral("Q"), QStringLiteral("D"));
    EXPECT_EQ(log().MessageType(), 2);
    EXPECT_EQ(log().MessageNumber(), 7);
    EXPECT_EQ(log().MessageText(), QStringLiteral("other"));
}

TEST_F(LoggingTest, ARecordForAFolderThatCannotBeWrittenIsLostSilently)
{
    // A regular file stands where the log path needs a folder, so the folder below it cannot be
    // created.
    writeBytes(folder.file(QStringLiteral("afile")), "x");
    log().setLogPath(folder.file(QStringLiteral("afile/sub/")));
    // At level 32 neither message is held back from the file by its type, so both run into the bad
    // path.
    log().setDebugLevel(32);
    settings().DebugMode = QStringLiteral("1");
    log().ProgramError(53, QStringLiteral("File not found"), QStringLiteral("P"),
                       QStringLiteral("C"));
    // Type 32 is not kept, so the text read next still belongs to the first message.
    log().Record(32, 1, QStringLiteral("t"), QStringLiteral("P"), QStringLiteral("C"));
    EXPECT_EQ(log().MessageText(), QStringLiteral("[53] File not found"));
    // The operator still sees the failure; the lost record adds no box of its own.
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes().front().prompt, QStringLiteral("9700 : [53] File not found [P/C]"));
    EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("afile/sub"))));
}

TEST_F(LoggingTest, DebugModeOtherThanOneShowsNothing)
{
    // The setting is compared as it stands: a blank before the 1 is enough to turn the boxes off.
    for (const QString &mode :
         {QStringLiteral("0"), QString(), QStringLiteral("yes"), QStringLiteral(" 1")}) {
        settings().DebugMode = mode;
        log().ProgramError(5, QStringLiteral("x"), QStringLiteral("P"), QStringLiteral("C"));
    }
    EXPECT_TRUE(messages.boxes().empty());
}
