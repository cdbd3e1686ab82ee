#pragma once

#include "support/Utilities.h"

#include <QString>
#include <QtGlobal>

#include <memory>

namespace rankery::support {

class Session;
struct Settings;

// The application log: where every trapped failure ends up. A record reaches
// the file "ISApplication.Log" only when its type does not exceed DebugLevel
// (0 unless changed, so by default nothing is written); in debug mode an
// application error is also shown in an "Application Error" box. Its owner
// (the program) hands it the settings it follows and makes it the one that
// takes the failure reports (support/Failure.h).
class Logging
{
public:
    // The log goes to the temporary folder, or to fallbackFolder when the
    // system has none.
    explicit Logging(const QString &fallbackFolder = QString());
    // The session's end is recorded while the log still exists.
    ~Logging();
    Q_DISABLE_COPY_MOVE(Logging)

    // The settings whose DebugMode "1" shows each application error in a box
    // too; they must outlive the log. None (at first): no box.
    void followSettings(const Settings *settings) { m_settings = settings; }

    // The identity of this run in every record, made when first needed.
    const Session &session();

    QString LogPath() const { return m_logPath; }
    void setLogPath(const QString &path);

    void ProgramError(qint32 number, const QString &message, const QString &procedure,
                      const QString &component);
    void Record(qint32 type, qint32 number, const QString &text, const QString &procedure,
                const QString &component);

    // How many failures ProgramError has been given so far: a caller tells
    // by it whether a call it made reported one.
    qint64 ErrorCount() const { return m_errorCount; }

    qint32 MessageType() const { return m_messageType; }
    qint32 MessageNumber() const { return m_messageNumber; }
    QString MessageText() const { return m_messageText; }
    QString FunctionName() const { return m_functionName; }
    QString ObjectName() const { return m_objectName; }

    qint32 LogDestination() const { return m_logDestination; }
    void setLogDestination(qint32 destination) { m_logDestination = destination; }
    qint32 DebugLevel() const { return m_debugLevel; }
    void setDebugLevel(qint32 level) { m_debugLevel = level; }

private:
    void writeRecord(qint32 type, qint32 number, const QString &text, const QString &procedure,
                     const QString &component);

    const Settings *m_settings = nullptr;
    Utilities m_utilities; // the file checks and the session's identifier
    std::unique_ptr<Session> m_session;
    QString m_logPath;
    qint64 m_errorCount = 0;
    qint32 m_messageType = 0;
    qint32 m_messageNumber = 0;
    QString m_messageText;
    QString m_functionName;
    QString m_objectName;
    qint32 m_debugLevel = 0;
    qint32 m_logDestination = 1;
    bool m_fileChecked = false;
    bool m_writing = false;
};

} // namespace rankery::support
