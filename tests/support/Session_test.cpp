/*
 * Checks how a session record is filled for a run, and how a log starts and ends one. A session
 * takes its identifier from the generator it is given, while a log makes its session from a
 * counter of its own. The log's lines are read back from the fixture's folder, and its closing
 * line is there only once the log has been destroyed.
 */
#include "support/Logging.h"
#include "support/PadField.h"
#include "support/Session.h"
#include "support/Utilities.h"
#include "support/Version.h"

#include "tests/common/SupportFixture.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QSysInfo>

using namespace rankery;
using namespace rankery::support;

namespace {

class SessionTest : public test::SupportFixture
{
protected:
    // Gives an empty list when the log cannot be opened. Splitting at the line feed alone leaves
    // the carriage return on the lines.
    QList<QByteArray> logLines() const
    {
        QFile file(folder.file(QStringLiteral("ISApplication.Log")));
        return file.open(QIODevice::ReadOnly) ? file.readAll().split('\n') : QList<QByteArray>();
    }
};

} // namespace

TEST_F(SessionTest, ANewSessionNamesThisRun)
{
    // Clock readings on both sides of the constructor bound the first 14 digits of its identifier;
    // digit strings of equal length compare as text in time order.
    const QString before = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
    Utilities identifiers;
    const Session session(identifiers);
    const QString after = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));

    static const QRegularExpression digits(QStringLiteral("^[0-9]{26}$"));
    EXPECT_TRUE(digits.match(session.SessionID).hasMatch());
    EXPECT_GE(session.SessionID.left(14), before);
    EXPECT_LE(session.SessionID.left(14), after);
    EXPECT_EQ(session.SessionID.mid(16, 5), QStringLiteral("00001"));
    EXPECT_EQ(session.CreatedDate.size(), 20);
    EXPECT_EQ(session.MachineName, QSysInfo::machineHostName());
    EXPECT_FALSE(session.PCUsername.isEmpty());
    EXPECT_EQ(
        session.Version,
        QStringLiteral("%1.%2.%3").arg(version::Major).arg(version::Minor).arg(version::Revision));
    EXPECT_EQ(session.Executable, QStringLiteral("rankery"));
    EXPECT_EQ(session.ProductName, QStringLiteral("Rankery"));
    EXPECT_FALSE(session.IsSerial);
    for (const QString *empty : {&session.PageID, &session.Username, &session.ApplicationID,
                                 &session.ConnectionName, &session.Password, &session.LastOpBy,
                                 &session.LastOpInd, &session.LastOpDateTime, &session.Signature})
        EXPECT_TRUE(empty->isEmpty());
}

TEST_F(SessionTest, TheSessionTakesTheNextIdentifierOfItsGenerator)
{
    Utilities identifiers;
    identifiers.GenerateUnique();
    // One number was used up above, so the session gets 00002, and the 00003 below shows that
    // making a session takes exactly one.
    EXPECT_EQ(Session(identifiers).SessionID.mid(16, 5), QStringLiteral("00002"));
    EXPECT_EQ(identifiers.GenerateUnique().mid(16, 5), QStringLiteral("00003"));
    // A log's session is the first identifier of the log's own counter.
    Logging log;
    EXPECT_EQ(log.session().SessionID.mid(16, 5), QStringLiteral("00001"));
    EXPECT_EQ(&log.session(), &log.session());
}

TEST_F(SessionTest, EndingTheLogRecordsClassTerminateUnderTheSessionsOwnIdentity)
{
    QString sessionID;
    {
        Logging log;
        log.setLogPath(folder.path());
        log.setDebugLevel(32);
        log.ProgramError(5, QStringLiteral("first"), QStringLiteral("P"), QStringLiteral("C"));
        // Copied out while the log lives, as its destructor writes the end line checked below.
        sessionID = log.session().SessionID;
    }
    const QList<QByteArray> lines = logLines();
    ASSERT_EQ(lines.size(), 5); // header, rule, error, end, and the empty tail
    const QString end = QString::fromUtf8(lines[3]);
    EXPECT_TRUE(end.startsWith(QStringLiteral("32   ")));
    // The columns are fixed: number at 50, procedure at 65, component at 85, session identifier at
    // 105 to 130, text from 165.
    EXPECT_EQ(end.mid(50, 15), PadField(QStringLiteral("1099"), 15));
    EXPECT_EQ(end.mid(65, 20), PadField(QStringLiteral("Class_Terminate"), 20));
    EXPECT_EQ(end.mid(85, 20), PadField(QStringLiteral("Session"), 20));
    EXPECT_EQ(end.mid(105, 26), sessionID);
    EXPECT_EQ(end.mid(165), QStringLiteral("Class Terminate\r"));
}

TEST_F(SessionTest, ALogThatNeverWroteHasNoSessionToEnd)
{
    {
        Logging log;
        log.setLogPath(folder.path());
        log.setDebugLevel(32);
    }
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("ISApplication.Log"))));
}
