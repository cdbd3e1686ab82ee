// libFuzzer target: a settings file of arbitrary bytes is read, then written,
// and what was written must read back.
#include "support/Failure.h"
#include "support/PrivateProfile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

using rankery::support::Failure;
using rankery::support::PrivateProfile;

namespace {

const QString &profilePath()
{
    static const QString path
        = QDir::tempPath() + QStringLiteral("/rankery-fuzz-%1.ini").arg(::getpid());
    return path;
}

void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "violated: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    {
        QFile file(profilePath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(bytes);
    }

    PrivateProfile profile(profilePath());
    const QStringList sections{QStringLiteral("Application"), QStringLiteral("application "),
                               QStringLiteral("Other")};
    const QStringList keys{QStringLiteral("FontName"), QStringLiteral("footer"),
                           QStringLiteral("A")};
    for (const QString &section : sections) {
        for (const QString &key : keys)
            check(profile.readValue(section, key).size() <= PrivateProfile::MaxValueLength,
                  "a value read is at most 254 characters");
        profile.readSection(section);
    }

    // The key's name and value come from the input too.
    const qsizetype half = bytes.size() / 2;
    const QString key = QString::fromUtf8(bytes.left(8)).trimmed();
    const QString value = QString::fromUtf8(bytes.mid(half, 40));
    const QString before = profile.readValue(QStringLiteral("Other"), QStringLiteral("Untouched"));
    try {
        profile.writeValue(QStringLiteral("Application"), key, value);
    } catch (const Failure &failure) {
        // Refusing a name or value the format cannot hold is the one failure
        // expected here; the file must then be as it was.
        check(failure.number() == rankery::support::err::InvalidCall, "only refusals fail");
        QFile file(profilePath());
        check(file.open(QIODevice::ReadOnly) && file.readAll() == bytes,
              "a refused write changes nothing");
        return 0;
    }
    QString expected = value;
    if (expected.size() > PrivateProfile::MaxValueLength)
        expected.truncate(PrivateProfile::MaxValueLength);
    check(profile.readValue(QStringLiteral("Application"), key) == expected,
          "a value written reads back");
    if (key.compare(QStringLiteral("Untouched"), Qt::CaseInsensitive) != 0)
        check(profile.readValue(QStringLiteral("Other"), QStringLiteral("Untouched")) == before,
              "a write leaves other sections alone");
    return 0;
}
