#include "support/Failure.h"

#include "support/Globals.h"
#include "support/Logging.h"

#include <new>

namespace rankery::support {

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
    switch (number) {
    case err::InvalidCall: return QStringLiteral("Invalid procedure call or argument");
    case err::Overflow: return QStringLiteral("Overflow");
    case err::OutOfMemory: return QStringLiteral("Out of memory");
    case err::SubscriptOutOfRange: return QStringLiteral("Subscript out of range");
    case err::DivisionByZero: return QStringLiteral("Division by zero");
    case err::TypeMismatch: return QStringLiteral("Type mismatch");
    case err::BadFileName: return QStringLiteral("Bad file name or number");
    case err::FileNotFound: return QStringLiteral("File not found");
    case err::FileAlreadyExists: return QStringLiteral("File already exists");
    case err::PermissionDenied: return QStringLiteral("Permission denied");
    case err::PathFileAccess: return QStringLiteral("Path/File access error");
    case err::PathNotFound: return QStringLiteral("Path not found");
    case err::ObjectNotSet: return QStringLiteral("Object variable or With block variable not set");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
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
    AppLog().ProgramError(number, message, QString::fromLatin1(where.procedure),
                          QString::fromLatin1(where.component));
}

} // namespace rankery::support
