#pragma once

#include <QString>
#include <QtGlobal>

namespace rankery::support {

class Utilities;

// The identity of one run of the program, written into every log record.
// The log makes it with the first record it writes, and records its end
// ("Class Terminate") when the log goes, which a normal run (ended through
// ExitApp) never reaches.
class Session
{
public:
    // The identifier is the next one of identifiers.
    explicit Session(Utilities &identifiers);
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
