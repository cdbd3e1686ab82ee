#include "support/Logging.h"

#include "support/Failure.h"
#include "support/MessageBox.h"
#include "support/PadField.h"
#include "support/Session.h"
#include "support/Settings.h"
#include "support/Utilities.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace rankery::support {

namespace {

const QString LogFileName = QStringLiteral("ISApplication.Log");
const QByteArray LineEnd("\r\n");

enum Layout : qint32 { FixedWidth = 1, CommaSeparated = 2 };

struct Column
{
    const char *title;
    qint32 width;
};

// The fixed-width columns before the unpadded description (165 characters).
constexpr Column Columns[] = {
    {"Type", 5},      {"Data/Time", 22}, {"Component", 15}, {"Version", 8},   {"Msg Number", 15},
    {"Function", 20}, {"Object", 20},    {"Session", 30},   {"Username", 15}, {"Machine Name", 15},
};

// Trimming comes first, so a blank folder gives "/" and a folder that already ends in a slash gets
// no second one.
QString withSlash(QString folder)
{
    folder = folder.trimmed();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

// The mode decides what happens to an existing file: NewOnly refuses to open it, Append adds at
// its end. A short write counts as failure.
bool appendToFile(const QString &path, QIODevice::OpenMode mode, const QString &line)
{
    QFile file(path);
    if (!file.open(mode | QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = line.toUtf8() + LineEnd;
    return file.write(bytes) == bytes.size();
}

// Flags a write in progress: a failure reported while a record is being
// written (the file checks, the session's creation) must not write again.
class WriteGuard
{
public:
    explicit WriteGuard(bool &busy)
        : m_busy(busy)
    {
        m_busy = true;
    }
    // Runs on early returns and exceptions too, so one failed write does not silence the records
    // after it.
    ~WriteGuard() { m_busy = false; }
    Q_DISABLE_COPY_MOVE(WriteGuard)

private:
    bool &m_busy;
};

} // namespace

Logging::Logging(const QString &fallbackFolder)
{
    // The temporary folder, found as ReturnTempPath finds it; not through
    // Utilities, whose failures would come back here while the log is made.
    QString folder = QDir::tempPath();
    if (folder.isEmpty())
        folder = fallbackFolder;
    m_logPath = withSlash(folder);
}

Logging::~Logging()
{
    // The end record carries the ending session's own identity.
    if (m_session)
        Record(32, 1099, QStringLiteral("Class Terminate"), QStringLiteral("Class_Terminate"),
               QStringLiteral("Session"));
}

const Session &Logging::session()
{
    if (!m_session)
        m_session = std::make_unique<Session>(m_utilities);
    return *m_session;
}

void Logging::setLogPath(const QString &path)
{
    m_logPath = withSlash(path);
}

void Logging::ProgramError(qint32 number, const QString &message, const QString &procedure,
                           const QString &component)
{
    ++m_errorCount;
    // The log never fails its caller.
    quietly(false, [&] {
        Record(4, 9700, u'[' + QString::number(number) + QStringLiteral("] ") + message, procedure,
               component);
        if (m_settings && m_settings->DebugMode == QStringLiteral("1")) {
            const QString prompt = QString::number(MessageNumber()) + QStringLiteral(" : ")
                                   + MessageText() + QStringLiteral(" [") + FunctionName() + u'/'
                                   + ObjectName() + u']';
            MsgBox(prompt, MsgButtons::OK, MsgIcon::Information,
                   QStringLiteral("Application Error"));
        }
        return true;
    });
}

void Logging::Record(qint32 type, qint32 number, const QString &text, const QString &procedure,
                     const QString &component)
{
    // A record that cannot be written is lost.
    quietly(false, [&] {
        // Types 8, 16 and 32 can reach the file but leave the remembered message as it was.
        if (type != 8 && type != 16 && type != 32) {
            m_messageType = type;
            m_messageNumber = number;
            m_messageText = text;
            m_functionName = procedure;
            m_objectName = component;
        }
        if (type <= m_debugLevel)
            writeRecord(type, number, text, procedure, component);
        return true;
    });
}

void Logging::writeRecord(qint32 type, qint32 number, const QString &text, const QString &procedure,
                          const QString &component)
{
    if (m_writing)
        return;
    const WriteGuard guard(m_writing);

    const QString path = m_logPath + LogFileName;
    if (!m_fileChecked && m_utilities.FileExists(path))
        m_fileChecked = true;

    if (!m_fileChecked) {
        QStringList header;
        switch (m_logDestination) {
        case FixedWidth: {
            QString titles;
            for (const Column &column : Columns)
                titles += PadField(QString::fromLatin1(column.title), column.width);
            header << titles + QStringLiteral("Description") << QString(100, u'-');
            break;
        }
        case CommaSeparated:
            header << QStringLiteral("Type,Data/Time,Component,Version,Message Number,Function,"
                                     "Object,Session,Username,MachineName,Description");
            break;
        default: header << QString(); break;
        }
        // NewOnly: should the file have appeared meanwhile, it keeps its text.
        if (!appendToFile(path, QIODevice::NewOnly, header.join(QString::fromLatin1(LineEnd))))
            return;
    }

    const Session &session = this->session();
    const QStringList values{QString::number(type),
                             Utilities::StableDateTime(),
                             session.Executable,
                             session.Version,
                             QString::number(number),
                             procedure,
                             component,
                             session.SessionID,
                             session.Username,
                             session.MachineName};
    QString line;
    switch (m_logDestination) {
    case FixedWidth:
        for (std::size_t i = 0; i < std::size(Columns); ++i)
            line += PadField(values.at(static_cast<qsizetype>(i)), Columns[i].width);
        line += text;
        break;
    case CommaSeparated: line = values.join(u',') + QStringLiteral(",\"") + text + u'"'; break;
    default: break;
    }
    appendToFile(path, QIODevice::Append, line);
}

} // namespace rankery::support
