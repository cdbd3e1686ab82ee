/*
 * Gives the program its file operations, INI access, date texts and unique identifiers. Public
 * methods usually do their work in a lambda handed to trap, together with the method's name and a
 * plain result such as false or empty text, and signal errors inside it by raising a number. File
 * operations test their paths with isFile or isFolder before they change the disk. An identifier
 * joins the instant from readClock, the running m_counter and a random draw in writeUnique. State
 * that lasts between calls is that counter, the cached zone offset and the installed document
 * opener.
 */
#include "support/Utilities.h"

#include "support/Convert.h"
#include "support/Failure.h"
#include "support/PrivateProfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <vector>

namespace rankery::support {

namespace fs = std::filesystem;

namespace {

constexpr const char *Component = "Utilities";

constexpr qint64 ZoneRereadMs = 60 * 1000;

// A settings section is read into 2048 characters: entries, each ended by a
// zero character, and one more zero at the end.
constexpr qsizetype SectionBufferLength = 2048;

fs::path toPath(const QString &text)
{
    return fs::path(text.toStdU16String());
}

// The run time's numbers for the file system's answers; notFound is 53 for files,
// 76 for folders.
[[noreturn]] void raiseFileError(const std::error_code &error, int notFound)
{
    // The value is read as a POSIX error number, which holds only for the two categories tested
    // next; any other category ends at the general failure.
    const std::errc code = static_cast<std::errc>(error.value());
    if (error.category() == std::generic_category() || error.category() == std::system_category()) {
        switch (code) {
        case std::errc::no_such_file_or_directory: raise(notFound);
        case std::errc::not_a_directory: raise(err::PathNotFound);
        case std::errc::file_exists: raise(err::FileAlreadyExists);
        case std::errc::permission_denied:
        case std::errc::operation_not_permitted:
        case std::errc::read_only_file_system: raise(err::PermissionDenied);
        default: break;
        }
    }
    raise(err::PathFileAccess);
}

bool isFolder(const fs::path &path)
{
    // Passing an error code selects the overload that does not throw; a path that cannot be
    // examined counts as no folder.
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

bool isFile(const fs::path &path)
{
    std::error_code ignored;
    // Links are followed, so a link to a file counts and a dangling one does not. Whatever exists
    // and is no folder passes, devices included.
    const fs::file_status status = fs::status(path, ignored);
    return fs::exists(status) && !fs::is_directory(status);
}

// Date-times as text are "dd/MMM/yyyy HH:mm:ss". What the program shows and
// hands around names the month in the user's language; the log and the
// identifiers use English month names whatever the desktop's language, so
// that every reader sees the same layout (20 characters). No function-local
// statics here: the session's last log record can be written while the
// program's shared instances are being destroyed at exit.
QLocale english()
{
    return QLocale::c();
}

QLocale users()
{
    return QLocale();
}

const QString DateFormat = QStringLiteral("dd/MMM/yyyy");
const QString TimeFormat = QStringLiteral("HH:mm:ss");
const QString DateTimeFormat = QStringLiteral("dd/MMM/yyyy HH:mm:ss");
// Tried in this order. Numeric dates are day first, so 03/04/2024 is the third of April.
const QStringList DateTimeForms{DateTimeFormat, QStringLiteral("dd/MM/yyyy HH:mm:ss"),
                                QStringLiteral("yyyy-MM-dd HH:mm:ss"),
                                QStringLiteral("yyyy-MM-ddTHH:mm:ss")};
const QStringList DateForms{DateFormat, QStringLiteral("dd/MM/yyyy"), QStringLiteral("yyyy-MM-dd")};

// The English form is the first one readDateTime tries, which lets GetDateTime pass its text
// through FormatDateTime under any user language.
QString renderDateTime(const QDateTime &value)
{
    return english().toString(value, DateTimeFormat);
}

// Reads the forms the program hands around: its own date-time and date texts
// (month names in English or in the user's language), ISO and numeric
// day/month/year texts. Anything else is 13.
QDateTime readDateTime(const QString &text)
{
    const QString trimmed = text.trimmed();
    for (const QLocale &locale : {english(), users()}) {
        for (const QString &form : DateTimeForms) {
            QDateTime value = locale.toDateTime(trimmed, form);
            if (value.isValid())
                return value;
        }
        for (const QString &form : DateForms) {
            const QDate date = locale.toDate(trimmed, form);
            // Midnight is the mark by which FormatDateTime knows that no time of day was given.
            if (date.isValid())
                return QDateTime(date, QTime(0, 0));
        }
    }
    raise(err::TypeMismatch);
}

// Hands out a reference to the one stored opener: SetDocumentOpener assigns through it and
// OpenFile reads it. Null means that none is installed.
DocumentOpener &documentOpener()
{
    static DocumentOpener opener = nullptr;
    return opener;
}

// Until the desktop's opener is installed: xdg-open with the file as its one
// argument, no shell. An absolute path cannot be mistaken for an option.
bool openWithXdg(const QString &fileName)
{
    // True means only that xdg-open was started, not that the document could be shown.
    return QProcess::startDetached(QStringLiteral("xdg-open"),
                                   {QFileInfo(fileName).absoluteFilePath()}, QStringLiteral("/"));
}

QString bracketed(const QString &description, const QString &text)
{
    return description + QStringLiteral(" [") + text + u']';
}

} // namespace

// Passing nullptr brings back the xdg-open fallback.
void SetDocumentOpener(DocumentOpener opener)
{
    documentOpener() = opener;
}

QString Utilities::GetFileVersion(const QString &fileName) const
{
    // Files here carry no version resource; the program's own version comes
    // from the build (see Session).
    Q_UNUSED(fileName);
    return QStringLiteral("0");
}

QString Utilities::GetFileExtension(const QString &fileName)
{
    return trap(
        {"GetFileExtension", Component}, QString(),
        [&] {
            // "results.2024.csv" gives "csv"; a name without a dot, or one ending in a dot, gives
            // empty text.
            const qsizetype dot = fileName.lastIndexOf(u'.');
            return dot < 0 ? QString() : fileName.mid(dot + 1);
        },
        [&](const QString &description) { return bracketed(description, fileName); });
}

QString Utilities::GetFileFromPath(const QString &path)
{
    return trap(
        {"GetFileFromPath", Component}, QString(),
        [&] {
            // "/srv/quiz/teams.csv" gives "teams.csv"; text without a slash gives empty text, not
            // the text itself.
            const qsizetype slash = path.lastIndexOf(u'/');
            return slash < 0 ? QString() : path.mid(slash + 1);
        },
        [&](const QString &description) { return bracketed(description, path); });
}

QString Utilities::GetPathFromFile(const QString &path)
{
    return trap(
        {"GetPathFromFile", Component}, QString(),
        [&] {
            // "/srv/quiz/teams.csv" gives "/srv/quiz", without the closing slash. A slash at the
            // very start, as in "/teams.csv", leaves nothing before it and gives empty text.
            const qsizetype slash = path.lastIndexOf(u'/');
            return slash <= 0 ? QString() : path.left(slash);
        },
        [&](const QString &description) { return bracketed(description, path); });
}

bool Utilities::CreatePath(const QString &folder)
{
    // Trimmed outside the lambda so that a failure's description shows the path that was tried.
    QString target = folder;
    if (target.endsWith(u'/'))
        target.chop(1);
    return trap(
        {"CreatePath", Component}, false,
        [&] {
            if (target.isEmpty())
                raise(err::InvalidCall);
            const fs::path path = toPath(target);
            // A folder that is already there is a success, so the call can be repeated.
            if (isFolder(path))
                return true;
            std::error_code error;
            // Only the last level: a missing parent is a failure.
            if (!fs::create_directory(path, error)) {
                // create_directory can return false without setting an error when the name is
                // already taken. Without a code put in here, raiseFileError would have nothing to
                // translate.
                if (!error)
                    error = std::make_error_code(std::errc::file_exists);
                raiseFileError(error, err::PathNotFound);
            }
            return true;
        },
        [&](const QString &description) { return bracketed(description, target); });
}

bool Utilities::CopyFile(const QString &source, const QString &destination)
{
    return trap(
        {"CopyFile", Component}, false,
        [&] {
            const fs::path from = toPath(source);
            // With the source known to exist, a later "no such file" answer can be reported as a
            // missing path.
            if (!isFile(from))
                raise(err::FileNotFound);
            const fs::path to = toPath(destination);
            // A bare file name has an empty parent, which no folder test would accept; "." stands
            // for the current folder then.
            if (!isFolder(to.parent_path().empty() ? fs::path(".") : to.parent_path()))
                raise(err::PathNotFound);
            std::error_code error;
            // An existing destination is replaced, whereas MoveFile refuses one.
            fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
            if (error)
                raiseFileError(error, err::PathNotFound);
            return true;
        },
        [&](const QString &description) {
            return description
                   + QCoreApplication::translate("Utilities", "Failed copying [%1] to [%2]")
                         .arg(source, destination);
        });
}

bool Utilities::MoveFile(const QString &source, const QString &destination)
{
    return trap(
        {"MoveFile", Component}, false,
        [&] {
            const fs::path from = toPath(source);
            if (!isFile(from))
                raise(err::FileNotFound);
            const fs::path to = toPath(destination);
            std::error_code error;
            // Tested first because rename replaces an existing file without a word. symlink_status
            // looks at the link itself, so even a dangling link at the destination stops the move.
            if (fs::exists(fs::symlink_status(to, error)))
                raise(err::FileAlreadyExists);
            fs::rename(from, to, error);
            // A rename cannot cross file systems, so the file is copied and then removed. The
            // source goes only after the copy succeeded; if the removal fails, both files remain
            // and the failure is raised.
            if (error == std::errc::cross_device_link) {
                error.clear();
                fs::copy_file(from, to, fs::copy_options::none, error);
                if (!error)
                    fs::remove(from, error);
            }
            if (error)
                raiseFileError(error, err::PathNotFound);
            return true;
        },
        [&](const QString &description) {
            return description
                   + QCoreApplication::translate("Utilities", "Failed moving [%1] to [%2]")
                         .arg(source, destination);
        });
}

QString Utilities::ReadINIValue(const QString &fileName, const QString &section, const QString &key,
                                const QString &defaultValue)
{
    return trap({"GetINIValue", Component}, QString(), [&] {
        const QString value = PrivateProfile(fileName).readValue(section, key);
        // A key that is present but empty gives the default as well, since readValue answers empty
        // text for both cases.
        return value.isEmpty() ? defaultValue : value;
    });
}

std::shared_ptr<ObjectMap<ItemPair>> Utilities::ReadINISection(const QString &fileName,
                                                               const QString &section)
{
    using Map = ObjectMap<ItemPair>;
    return trap({"ReadINISection", Component}, std::shared_ptr<Map>(),
                [&]() -> std::shared_ptr<Map> {
                    const QStringList entries = PrivateProfile(fileName).readSection(section);
                    // Only entries that fit the section buffer whole are delivered.
                    qsizetype used = 1;
                    qsizetype delivered = 0;
                    for (const QString &entry : entries) {
                        // used starts at 1 for the closing zero, and each entry costs its length
                        // plus one. A first entry of 2046 characters just fits (1 + 2047 = 2048),
                        // one of 2047 does not. The first entry that does not fit ends the
                        // delivery, even if a shorter one follows.
                        if (used + entry.size() + 1 > SectionBufferLength)
                            break;
                        used += entry.size() + 1;
                        ++delivered;
                    }
                    // A missing or empty section, or a first entry too long for the buffer, gives
                    // a null pointer, so callers must test the result. A section that holds only
                    // bare names gives an empty map instead.
                    if (used <= 1)
                        return {};
                    auto map = std::make_shared<Map>();
                    for (qsizetype i = 0; i < delivered; ++i) {
                        const QStringList parts = entries.at(i).split(u'=');
                        // Bare names carry no value and are passed over, though they took their
                        // room in the buffer above.
                        if (parts.size() < 2)
                            continue;
                        auto pair = std::make_shared<ItemPair>();
                        pair->name = parts.at(0);
                        pair->Value = parts.at(1);
                        // One refused entry drops the whole map, so a caller never gets part of a
                        // section for this reason.
                        if (!map->Add(pair->name, pair))
                            return {};
                    }
                    return map;
                });
}

bool Utilities::WriteINIValue(const QString &fileName, const QString &section, const QString &key,
                              const QString &value)
{
    return trap({"WriteINIValue", Component}, false, [&] {
        PrivateProfile(fileName).writeValue(section, key, value);
        return true;
    });
}

bool Utilities::WriteSection(const QString &fileName, const QString &section,
                             const QString &sectionText)
{
    return trap({"WriteSection", Component}, false, [&] {
        // Entries are parted by zero characters, as in a=1, zero, b=2, zero, zero. The closing
        // zeros leave empty pieces, which are no entries and are taken out.
        QStringList entries = sectionText.split(QChar(u'\0'));
        entries.removeAll(QString());
        PrivateProfile(fileName).writeSection(section, entries);
        return true;
    });
}

Utilities::UniqueInstant Utilities::readClock()
{
    // Asking for the local time stats the zone file on every call, which
    // an import of many names would pay once per team. The offset is
    // looked up again each minute, so a change to summer time shows.
    const qint64 utcMs = QDateTime::currentMSecsSinceEpoch();
    // A negative m_zoneReadAtMs forces a read. The last test covers a clock that was set back:
    // without it the difference would be negative and the old offset could stay in use for much
    // longer than a minute.
    if (m_zoneReadAtMs < 0 || utcMs - m_zoneReadAtMs >= ZoneRereadMs || utcMs < m_zoneReadAtMs) {
        m_zoneOffsetMs = qint64(QDateTime::fromMSecsSinceEpoch(utcMs).offsetFromUtc()) * 1000;
        m_zoneReadAtMs = utcMs;
    }
    // Local time is handled as if it were UTC, so plain calendar arithmetic gives the local date:
    // 23:30 UTC at an offset of one hour becomes 00:30 of the next day.
    const qint64 localMs = utcMs + m_zoneOffsetMs;
    namespace chrono = std::chrono;
    const chrono::sys_days day = chrono::floor<chrono::days>(
        chrono::sys_time<chrono::milliseconds>(chrono::milliseconds(localMs)));
    const chrono::year_month_day date(day);
    // The day was found with floor, so this lies between 0 and 86399999 even for instants before
    // 1970.
    const qint64 msOfDay
        = localMs - chrono::duration_cast<chrono::milliseconds>(day.time_since_epoch()).count();
    const qint64 seconds = msOfDay / 1000;
    const qint64 hour = seconds / 3600;
    const qint64 minute = seconds / 60 % 60;
    const qint64 second = seconds % 60;

    UniqueInstant instant;
    // The widths below add up to 16 digits (4 and six times 2), the length writeUnique counts on
    // when it places the counter.
    char *end = instant.digits;
    putDigits(end, static_cast<int>(date.year()), 4);
    putDigits(end, static_cast<unsigned>(date.month()), 2);
    putDigits(end, static_cast<unsigned>(date.day()), 2);
    putDigits(end, hour, 2);
    putDigits(end, minute, 2);
    putDigits(end, second, 2);
    // Cut, not rounded: a rounded .996 would read .00 of the same second
    // and sort before the identifiers made earlier in it.
    putDigits(end, msOfDay % 1000 / 10, 2);
    // N = the time of day as hhmmss; R goes from 1 to N (1 at midnight).
    instant.timeNumber = hour * 10000 + minute * 100 + second;
    return instant;
}

// The digits written by hand: printf's formatting was a tenth of an import
// of many names.
void Utilities::putDigits(char *&end, qint64 value, int width)
{
    // Fills the field from its right end and leaves end just past it, so calls can follow one
    // another. 7 at width 2 gives 07; digits beyond the width are dropped, so 123 gives 23. The
    // value must not be negative, as its remainders would not map to digits.
    char *start = end;
    end += width;
    for (char *at = end; at != start; value /= 10)
        *--at = static_cast<char>('0' + value % 10);
}

void Utilities::writeUnique(const UniqueInstant &instant, quint64 draw, char *text)
{
    // Advances for each identifier, which keeps those made from one shared instant apart.
    m_counter = CheckedAdd(m_counter, 1);
    // As QRandomGenerator::generateDouble makes a number in [0, 1) of a draw.
    const double fraction = static_cast<double>(draw >> 11) * 0x1.0p-53;
    // The fraction stays below 1, so the result stays within 1 to N. At 09:05:07 N is 90507, and a
    // fraction of 0.5 gives 45253 + 1 = 45254.
    const qint64 random
        = instant.timeNumber == 0
              ? 1
              : static_cast<qint64>(fraction * static_cast<double>(instant.timeNumber)) + 1;
    // At least five digits of counter and six of random number, as many as
    // they need; the identifier is the first 26 of them all.
    const auto digits = [](qint64 value, int least) {
        int count = 1;
        for (qint64 rest = value / 10; rest > 0; rest /= 10)
            ++count;
        return std::max(count, least);
    };
    // Room for the 16 digits of the instant and two numbers of up to 20 digits; a qint64 needs 19
    // at most.
    char all[16 + 2 * 20];
    std::copy(std::begin(instant.digits), std::end(instant.digits), all);
    char *end = all + 16;
    putDigits(end, m_counter, digits(m_counter, 5));
    // A five-digit counter ends at 21, so the first five digits of the random number complete the
    // 26. A ten-digit counter fills all 26 and leaves the random number out. In both cases the
    // copy below reads only digits that were written.
    if (end - all < UniqueLength)
        putDigits(end, random, digits(random, 6));
    std::copy(all, all + UniqueLength, text);
}

QString Utilities::GenerateUnique()
{
    return trap({"GenerateUnique", Component}, QString(), [&] {
        char text[UniqueLength];
        writeUnique(readClock(), QRandomGenerator::global()->generate64(), text);
        return QString::fromLatin1(text, UniqueLength);
    });
}

QByteArray Utilities::GenerateUniques(qsizetype count)
{
    return trap({"GenerateUniques", Component}, QByteArray(), [&] {
        // Also keeps a negative count from becoming a huge size in the cast below.
        if (count <= 0)
            return QByteArray();
        std::vector<quint64> draws(static_cast<std::size_t>(count));
        // One fill and one clock reading serve the whole batch, so its identifiers share their
        // first 16 digits and differ from the counter on.
        QRandomGenerator::global()->fillRange(draws.data(), count);
        const UniqueInstant instant = readClock();
        // One block without separators: identifier i starts at i * UniqueLength, and the caller
        // cuts it apart by that length. It may start uninitialized because the loop writes every
        // byte.
        QByteArray text(count * UniqueLength, Qt::Uninitialized);
        for (qsizetype i = 0; i < count; ++i)
            writeUnique(instant, draws[static_cast<std::size_t>(i)],
                        text.data() + i * UniqueLength);
        return text;
    });
}

QString Utilities::GetDateTime(qint32 mode)
{
    // The present time goes through text: rendered in English to the second, then read back and
    // laid out by FormatDateTime.
    return trap({"GetDateTime", Component}, QString(),
                [&] { return FormatDateTime(mode, renderDateTime(QDateTime::currentDateTime())); });
}

QString Utilities::FormatDateTime(qint32 mode, const QString &dateTime)
{
    return trap({"FormatDateTime", Component}, QString(), [&] {
        // Modes are single values, not flags to combine: 3 returns the text as it came. This is
        // settled before the text is read, so an unknown mode does not fail on unreadable text.
        switch (mode) {
        case 1:
        case 2:
        case 4:
        case 8:
        case 16:
        case 32:
        case 64:
        case 128: break;
        default: return dateTime;
        }
        QDateTime value = readDateTime(dateTime);
        // A date without a time of day stands for that day at the present time.
        if (value.time() == QTime(0, 0))
            value = QDateTime(value.date(), QTime::currentTime());
        QString date = users().toString(value.date(), DateFormat);
        switch (mode) {
        case 1: return date;
        case 4: return english().toString(value.time(), TimeFormat);
        // Modes 16 and 32 give the first and the last second of the day, whatever time the value
        // holds.
        case 16: return date + QStringLiteral(" 00:00:00");
        case 32: return date + QStringLiteral(" 23:59:59");
        // Modes 64 and 128 are digits alone: 5 March 2024, 14:07:09 gives 20240305 and
        // 20240305140709.
        case 64: return value.toString(QStringLiteral("yyyyMMdd"));
        case 128: return value.toString(QStringLiteral("yyyyMMddHHmmss"));
        default: return users().toString(value, DateTimeFormat); // 2 and 8
        }
    });
}

// Leaves out FormatDateTime, and with it the user's language: the month name is English
// everywhere, while GetDateTime with mode 2 names it in the user's language.
QString Utilities::StableDateTime()
{
    return renderDateTime(QDateTime::currentDateTime());
}

bool Utilities::FileExists(const QString &path)
{
    return trap({"FileExists", Component}, false, [&] {
        const QString trimmed = path.trimmed();
        return !trimmed.isEmpty() && isFile(toPath(trimmed));
    });
}

bool Utilities::FileDelete(const QString &path)
{
    return trap({"FileDelete", Component}, false, [&] {
        const QString trimmed = path.trimmed();
        // Blank text gives plain false, whereas a named file that does not exist raises.
        if (trimmed.isEmpty())
            return false;
        const fs::path file = toPath(trimmed);
        if (!isFile(file))
            raise(err::FileNotFound);
        std::error_code error;
        // remove returns false without an error when the file vanished after the test above; that
        // is reported as a missing file too.
        if (!fs::remove(file, error))
            raiseFileError(error ? error
                                 : std::make_error_code(std::errc::no_such_file_or_directory),
                           err::FileNotFound);
        return true;
    });
}

bool Utilities::FolderDelete(const QString &path)
{
    return trap({"FolderDelete", Component}, false, [&] {
        QString trimmed = path.trimmed();
        if (trimmed.isEmpty())
            return false;
        if (trimmed.size() > 1 && trimmed.endsWith(u'/'))
            trimmed.chop(1);
        const fs::path folder = toPath(trimmed);
        if (!isFolder(folder))
            raise(err::PathNotFound);
        std::error_code error;
        // Takes the folder with everything in it; links inside are removed, not followed. A
        // failure part of the way leaves what was already removed gone.
        fs::remove_all(folder, error);
        if (error)
            raiseFileError(error, err::PathNotFound);
        return true;
    });
}

bool Utilities::DirectoryExists(const QString &path)
{
    return trap({"DirectoryExists", Component}, false, [&] {
        const QString trimmed = path.trimmed();
        return !trimmed.isEmpty() && isFolder(toPath(trimmed));
    });
}

QString Utilities::SystemDirectory() const
{
    return QStringLiteral("/usr/lib");
}

QString Utilities::ReturnTempPath(const QString &programFolder)
{
    return trap({"ReturnTempPath", Component}, QString(), [&] {
        QString folder = QDir::tempPath();
        if (folder.isEmpty())
            folder = programFolder;
        folder = folder.trimmed();
        // The result ends in a slash, so callers can append a file name directly: "/tmp" becomes
        // "/tmp/".
        if (!folder.endsWith(u'/'))
            folder += u'/';
        return folder;
    });
}

QDateTime Utilities::getRemoteTOD(const QString &serverName)
{
    // The answer is this machine's own local time, whichever server is named.
    Q_UNUSED(serverName);
    return trap({"GetRemoteTOD", Component}, QDateTime(),
                [] { return QDateTime::currentDateTime(); });
}

bool Utilities::OpenFile(const QString &fileName)
{
    return trap({"OpenFile", Component}, false, [&] {
        // A missing file or a folder gives false before an opener is asked.
        if (!FileExists(fileName))
            return false;
        const DocumentOpener opener = documentOpener();
        return opener ? opener(fileName) : openWithXdg(fileName);
    });
}

} // namespace rankery::support
