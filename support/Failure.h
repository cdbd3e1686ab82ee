#pragma once

#include <QString>
#include <QtGlobal>

#include <exception>
#include <type_traits>
#include <utility>

namespace rankery::support {

class Logging;

// Every failure number the program raises itself, with the run time's
// standard numbers; engine failures carry the engine's own. Each has its
// description in the one table behind Failure::standardDescription.
namespace err {
inline constexpr int InvalidCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int DivisionByZero = 11;
inline constexpr int TypeMismatch = 13;
inline constexpr int BadFileName = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int FileAlreadyExists = 58;
inline constexpr int DiskFull = 61;
inline constexpr int PermissionDenied = 70;
inline constexpr int PathFileAccess = 75;
inline constexpr int PathNotFound = 76;
inline constexpr int ObjectNotSet = 91;
inline constexpr int InvalidUseOfNull = 94; // a database field without a value
inline constexpr int InvalidFileFormat = 321; // a file that is not what it should be
inline constexpr int InvalidPropertyValue = 380; // a setting outside its range
inline constexpr int InvalidPicture = 481; // a picture file that cannot be read
inline constexpr int PrinterError = 482; // the printer refused a page or the job
inline constexpr int NameInUse = 727; // a board element name already taken
inline constexpr int NoCurrentRecord = 3021; // a save or delete found no row to change
} // namespace err

// A failure: a number and a description. Raised inside a procedure and caught
// by that procedure's trap(), which reports it and returns the failure value.
class Failure : public std::exception
{
public:
    Failure(int number, QString description);
    explicit Failure(int number); // with the standard description of the number

    int number() const noexcept { return m_number; }
    const QString &description() const noexcept { return m_description; }
    const char *what() const noexcept override { return m_what.constData(); }

    // The description of a number from the table above; numbers outside it
    // get "Application-defined or object-defined error".
    static QString standardDescription(int number);

private:
    int m_number;
    QString m_description;
    QByteArray m_what;
};

[[noreturn]] void raise(int number);
[[noreturn]] void raise(int number, const QString &description);

// Where a trapped failure is reported: the procedure and its component.
struct Where
{
    const char *procedure;
    const char *component;
};

// Turns whatever a procedure body threw into a Failure (numbers for foreign
// exceptions: 7 for exhausted memory, 5 for anything else).
Failure currentFailure();

// Sends a failure to ProgramError of the log that takes the reports; with
// none, writes it to standard error.
void report(const Where &where, int number, const QString &message);

// The one hook of the failure reports: while it exists, every trapped failure
// goes to ProgramError of log. The running program (app::Program) makes one
// for its own lifetime, and a test for its own; when it goes, the log that
// took the reports before it takes them again (the hooks nest: each puts
// back the one before, as the handler qInstallMessageHandler gives back
// would be). With none, a failure is written to standard error as
// "Rankery: [number] description (procedure/component)".
class ReportFailuresTo
{
public:
    explicit ReportFailuresTo(Logging &log);
    ~ReportFailuresTo();
    Q_DISABLE_COPY_MOVE(ReportFailuresTo)

private:
    Logging *m_previous;
};

struct KeepDescription
{
    QString operator()(const QString &description) const { return description; }
};

// The one way a procedure traps its own failures: runs body; on a failure it
// reports number, description (optionally extended by describe), procedure and
// component to ProgramError and returns failureValue.
template<typename R, typename Body, typename Describe = KeepDescription>
R trap(const Where &where, R failureValue, Body &&body, Describe &&describe = {})
{
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        const Failure failure = currentFailure();
        report(where, failure.number(), describe(failure.description()));
    }
    return failureValue;
}

// The same for procedures that have no result.
template<typename Body, typename Describe = KeepDescription>
void trapVoid(const Where &where, Body &&body, Describe &&describe = {})
{
    try {
        std::forward<Body>(body)();
    } catch (...) {
        const Failure failure = currentFailure();
        report(where, failure.number(), describe(failure.description()));
    }
}

// For the few procedures that ignore their own failures: no report.
template<typename R, typename Body> R quietly(R failureValue, Body &&body)
{
    try {
        return std::forward<Body>(body)();
    } catch (...) {
    }
    return failureValue;
}

} // namespace rankery::support
