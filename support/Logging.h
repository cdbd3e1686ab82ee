#pragma once

#include <QString>
#include <QtGlobal>

namespace rankery::support {

// The application log: where every trapped failure ends up. A record reaches
// the file "ISApplication.Log" only when its type does not exceed DebugLevel
// (0 unless changed, so by default nothing is written); in debug mode an
// application error is also shown in an "Application Error" box.
class Logging
{
public:
    Logging();
    Q_DISABLE_COPY_MOVE(Logging)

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

// Makes log the one every trapped failure is reported to (support/Failure.h),
// until another is installed; nullptr goes back to a log of the support
// layer's own. Gives the one installed before, for the owner to put back.
Logging *InstallLog(Logging *log);

} // namespace rankery::support
