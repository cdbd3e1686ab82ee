// libFuzzer target: a settings file of arbitrary bytes is read, then written
// several times with names, values and whole sections taken from the input,
// and after each write what was written must read back while every other
// section stays as it was.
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

QByteArray fileBytes()
{
    QFile file(profilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Takes pieces off the front of the input: a length byte scaled so that
// names and values reach past the 254-character cut, then that many bytes.
class Input
{
public:
    explicit Input(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
    }

    bool empty() const { return m_at >= m_bytes.size(); }

    int byte() { return empty() ? 0 : static_cast<unsigned char>(m_bytes.at(m_at++)); }

    QString text()
    {
        const qsizetype length = static_cast<qsizetype>(byte()) * 3; // up to 765
        const QByteArray piece = m_bytes.mid(m_at, length);
        m_at += piece.size();
        return QString::fromUtf8(piece);
    }

private:
    QByteArray m_bytes;
    qsizetype m_at = 0;
};

QString cut(QString value)
{
    if (value.size() > PrivateProfile::MaxValueLength) {
        qsizetype keep = PrivateProfile::MaxValueLength;
        if (value.at(keep - 1).isHighSurrogate())
            --keep;
        value.truncate(keep);
    }
    return value;
}

// One write from the input; false once the input is used up.
bool oneWrite(PrivateProfile &profile, Input &input)
{
    const QString untouchedSection = QStringLiteral("Other");
    const QString untouchedKey = QStringLiteral("Untouched");
    const int kind = input.byte() % 3;
    const QString section = kind == 0 ? input.text() : QStringLiteral("Application");
    const QString key = input.text();
    const QString value = input.text();
    if (section.trimmed().compare(untouchedSection, Qt::CaseInsensitive) == 0)
        return !input.empty();

    const QByteArray before = fileBytes();
    const QString other = profile.readValue(untouchedSection, untouchedKey);
    try {
        if (kind == 2)
            profile.writeSection(section, {key + u'=' + value});
        else
            profile.writeValue(section, key, value);
    } catch (const Failure &failure) {
        // Refusing a name or value the format cannot hold is the one failure
        // expected here; the file must then be as it was.
        check(failure.number() == rankery::support::err::InvalidCall, "only refusals fail");
        check(fileBytes() == before, "a refused write changes nothing");
        return !input.empty();
    }
    if (kind != 2) {
        const QString expected = cut(value);
        check(profile.readValue(section, key) == expected, "a value written reads back");
    }
    check(profile.readValue(untouchedSection, untouchedKey) == other,
          "a write leaves other sections alone");
    for (const QString &name : profile.readSection(section))
        check(!name.contains(u'\n') && !name.contains(u'\r'), "an entry is one line");
    return !input.empty();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    // The first half is the file, the rest the writes made to it.
    const qsizetype half = bytes.size() / 2;
    {
        QFile file(profilePath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(bytes.left(half));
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

    Input input(bytes.mid(half));
    for (int write = 0; write < 8 && oneWrite(profile, input); ++write) { }
    return 0;
}
