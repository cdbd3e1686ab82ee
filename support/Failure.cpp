/*
 * Makes numbered failures, throws them, and turns a caught exception of whatever type back into a
 * numbered one. A failure travels from raise to the catch block in trap or trapVoid, where
 * currentFailure recovers it and report hands it to the shared log.
 */
#include "support/Failure.h"

#include "support/Globals.h"
#include "support/Logging.h"

#include <new>

namespace rankery::support {

// m_what is built from m_description, because the parameter has been moved from by then. This
// relies on the header declaring m_description before m_what.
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
    static constexpr Description descriptions[] = {
        {err::InvalidCall, "Invalid procedure call or argument"},
        {err::Overflow, "Overflow"},
        {err::OutOfMemory, "Out of memory"},
        {err::SubscriptOutOfRange, "Subscript out of range"},
        {err::DivisionByZero, "Division by zero"},
        {err::TypeMismatch, "Type mismatch"},
        {err::BadFileName, "Bad file name or number"},
        {err::FileNotFound, "File not found"},
        {err::FileAlreadyExists, "File already exists"},
        {err::DiskFull, "Disk full"},
        {err::PermissionDenied, "Permission denied"},
        {err::PathFileAccess, "Path/File access error"},
        {err::PathNotFound, "Path not found"},
        {err::ObjectNotSet, "Object variable or With block variable not set"},
        {err::InvalidUseOfNull, "Invalid use of Null"},
        {err::InvalidFileFormat, "Invalid file format"},
        {err::InvalidPropertyValue, "Invalid property value"},
        {err::InvalidPicture, "Invalid picture"},
        {err::PrinterError, "Printer error"},
        {err::NameInUse, "There is already a control with this name"},
        {err::NoCurrentRecord, "No current record"},
    };
    // The first row with the number wins: 11 gives "Division by zero", while 12 has no row and
    // falls through to the general text.
    for (const Description &description : descriptions) {
        if (description.number == number)
            return QString::fromLatin1(description.text);
    }
    return QStringLiteral("Application-defined or object-defined error");
}

void raise(int number)
{
    throw Failure(number);
}

void raise(int number, const QString &description)
{
    throw Failure(number, description);
}

// Rethrows the exception being handled to sort it by type. Call it only inside a catch block: with
// no exception active, the bare throw ends the program.
Failure currentFailure()
{
    try {
        // Failure and std::bad_alloc derive from std::exception, so their handlers come first;
        // otherwise a raised 11 would come back as 5.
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
    AppLog().ProgramError(number, message, QString::fromLatin1(where.procedure),
                          QString::fromLatin1(where.component));
}

} // namespace rankery::support
