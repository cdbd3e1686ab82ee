/*
 * Turns a failed database change into one sentence in a message box: what did not happen, then
 * why. ShowSaveFailure reads the cause from the log's current message, so call it before anything
 * else is logged. It splits that message into number and description for SaveFailureCause, which
 * has plain wording for common SQLite failures.
 */
#include "ui/entry/SaveFailure.h"

#include "support/Logging.h"
#include "support/MessageBox.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <sqlite3.h>

namespace rankery::ui {

// For example 517 (SQLITE_BUSY_SNAPSHOT) & 0xff is 5, SQLITE_BUSY, and reads as locked.
QString SaveFailureCause(int number, const QString &description)
{
    // The extended codes keep their primary code in the low byte.
    switch (number & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QCoreApplication::translate("SaveFailure",
                                           "the database is locked by another program");
    case SQLITE_FULL: return QCoreApplication::translate("SaveFailure", "the disk is full");
    case SQLITE_READONLY:
        return QCoreApplication::translate(
            "SaveFailure", "the database is read-only (check the file and its folder)");
    case SQLITE_IOERR:
        return QCoreApplication::translate("SaveFailure", "the disk could not be written");
    case SQLITE_CANTOPEN:
        return QCoreApplication::translate("SaveFailure", "the database file cannot be opened");
    default: break;
    }
    // The number shown is the full extended code, not its low byte.
    return description.isEmpty()
               ? QCoreApplication::translate("SaveFailure", "failure %1").arg(number)
               : QCoreApplication::translate("SaveFailure", "%1 (failure %2)")
                     .arg(description)
                     .arg(number);
}

void ShowSaveFailure(const support::Logging &log, const QString &what, qint64 errorsBefore)
{
    // The log keeps a failure as "[number] description".
    static const QRegularExpression logged(QStringLiteral("^\\[(-?[0-9]+)\\] (.*)$"),
                                           QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch failure = logged.match(log.MessageText());
    // A negative errorsBefore means no count was taken, and the last message is believed. An equal
    // count means the attempt logged nothing, so the cause stays empty and gets the general
    // wording below.
    const bool reported = errorsBefore < 0 || log.ErrorCount() != errorsBefore;
    QString cause = !reported ? QString()
                    : failure.hasMatch()
                        ? SaveFailureCause(failure.captured(1).toInt(), failure.captured(2))
                        : log.MessageText();
    if (cause.isEmpty())
        cause = QCoreApplication::translate("SaveFailure", "the database did not take it");
    // One arg call fills both places in a single pass, so a %1 inside the cause stays as it is.
    support::MsgBox(QStringLiteral("%1: %2.").arg(what, cause), support::MsgButtons::OK,
                    support::MsgIcon::Exclamation,
                    QCoreApplication::translate("SaveFailure", "Rankery Error"));
}

} // namespace rankery::ui
