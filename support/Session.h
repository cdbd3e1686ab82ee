#pragma once

#include <QString>
#include <QtGlobal>

namespace rankery::support {

// The identity of one run of the program, written into every log record.
// Created on first use by the log writer; its end writes a "Class Terminate"
// record, which a normal run (ended through ExitApp) never reaches.
class Session
{
public:
    Session();
    ~Session();
    Q_DISABLE_COPY_MOVE(Session)

    QString SessionID;
    QString PageID;
    QString Username;
    QString PCUsername;
    QString ApplicationID;
    QString ConnectionName;
    QString Password;
    QString MachineName;
    QString ProductName;
    QString Executable;
    QString Version;
    QString CreatedDate;
    QString LastOpBy;
    QString LastOpInd;
    QString LastOpDateTime;
    bool IsSerial = false;
    QString Signature;

private:
    static QString GetComputerID();
    static QString GetUserID();
};

} // namespace rankery::support
