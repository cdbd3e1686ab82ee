/*
 * Turns failures into numbered, translated exceptions and delivers their reports. raise throws a
 * Failure; the trap templates catch what leaves a procedure body, have currentFailure reduce it to
 * a number and description, and pass these to report. The report goes to the log held in one
 * process-wide atomic pointer, or to standard error while that is null. ReportFailuresTo objects
 * swap that pointer and put it back.
 */
#include "support/Failure.h"

#include "support/Logging.h"

#include <QCoreApplication>

#include <atomic>
#include <cstdio>
#include <new>

namespace rankery::support {

namespace {

// The log of the innermost ReportFailuresTo; null while there is none. The
// live page's thread reports through it too.
std::atomic<Logging *> reportsLog = nullptr;

} // namespace

// m_what is made from the member because the parameter has been moved from by then, which relies
// on m_description being declared first. Keeping the bytes here lets what() return a pointer that
// lasts as long as the object.
Failure::Failure(int number, QString description)
    : m_number(number)
    , m_description(std::move(description))
    , m_what(m_description.toUtf8())
{
}

Failure::Failure(int number)
    : Failure(number, standardDescription(number))
{
}

QString Failure::standardDescription(int number)
{
    struct Description
    {
        int number;
        const char *text;
    };
    // The macro only marks the texts for translation; the lookup below translates them, and its
    // context must stay "Failure" to match.
    static constexpr Description descriptions[] = {
        {err::InvalidCall, QT_TRANSLATE_NOOP("Failure", "Invalid procedure call or argument")},
        {err::Overflow, QT_TRANSLATE_NOOP("Failure", "Overflow")},
        {err::OutOfMemory, QT_TRANSLATE_NOOP("Failure", "Out of memory")},
        {err::SubscriptOutOfRange, QT_TRANSLATE_NOOP("Failure", "Subscript out of range")},
        {err::DivisionByZero, QT_TRANSLATE_NOOP("Failure", "Division by zero")},
        {err::TypeMismatch, QT_TRANSLATE_NOOP("Failure", "Type mismatch")},
        {err::BadFileName, QT_TRANSLATE_NOOP("Failure", "Bad file name or number")},
        {err::FileNotFound, QT_TRANSLATE_NOOP("Failure", "File not found")},
        {err::FileAlreadyExists, QT_TRANSLATE_NOOP("Failure", "File already exists")},
        {err::DiskFull, QT_TRANSLATE_NOOP("Failure", "Disk full")},
        {err::PermissionDenied, QT_TRANSLATE_NOOP("Failure", "Permission denied")},
        {err::PathFileAccess, QT_TRANSLATE_NOOP("Failure", "Path/File access error")},
        {err::PathNotFound, QT_TRANSLATE_NOOP("Failure", "Path not found")},
        {err::ObjectNotSet,
         QT_TRANSLATE_NOOP("Failure", "Object variable or With block variable not set")},
        {err::InvalidUseOfNull, QT_TRANSLATE_NOOP("Failure", "Invalid use of Null")},
        {err::InvalidFileFormat, QT_TRANSLATE_NOOP("Failure", "Invalid file format")},
        {err::InvalidPropertyValue, QT_TRANSLATE_NOOP("Failure", "Invalid property value")},
        {err::InvalidPicture, QT_TRANSLATE_NOOP("Failure", "Invalid picture")},
        {err::PrinterError, QT_TRANSLATE_NOOP("Failure", "Printer error")},
        {err::NameInUse, QT_TRANSLATE_NOOP("Failure", "There is already a control with this name")},
        {err::NoCurrentRecord, QT_TRANSLATE_NOOP("Failure", "No current record")},
    };
    for (const Description &description : descriptions) {
        if (description.number == number)
            return QCoreApplication::translate("Failure", description.text);
    }
    return QCoreApplication::translate("Failure", "Application-defined or object-defined error");
}

void raise(int number)
{
    throw Failure(number);
}

void raise(int number, const QString &description)
{
    throw Failure(number, description);
}

Failure currentFailure()
{
    // Rethrows the exception being handled, so this must run inside a catch block: with none
    // active, throw ends the program. Failure and bad_alloc derive from std::exception and must be
    // caught before it.
    try {
        throw;
    } catch (const Failure &failure) {
        return failure;
    } catch (const std::bad_alloc &) {
        return Failure(err::OutOfMemory);
    } catch (const std::exception &e) {
        return Failure(err::InvalidCall, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        return Failure(err::InvalidCall);
    }
}

void report(const Where &where, int number, const QString &message)
{
    // Loaded once, so the test and the call use the same pointer even if another thread swaps it.
    if (Logging *log = reportsLog.load()) {
        log->ProgramError(number, message, QString::fromLatin1(where.procedure),
                          QString::fromLatin1(where.component));
        return;
    }
    std::fprintf(stderr, "Rankery: [%d] %s (%s/%s)\n", number, qPrintable(message), where.procedure,
                 where.component);
    std::fflush(stderr);
}

ReportFailuresTo::ReportFailuresTo(Logging &log)
    : m_previous(reportsLog.exchange(&log))
{
}

ReportFailuresTo::~ReportFailuresTo()
{
    // Hooks must end in reverse order: with A made before B, ending A first would cut off B's log,
    // and B would later restore A's.
    reportsLog.store(m_previous);
}

} // namespace rankery::support
