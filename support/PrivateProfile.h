#pragma once

#include <QString>
#include <QStringList>

namespace rankery::support {

// One settings (INI) file, read and written by the private-profile rules:
// section and key names compare without regard to case, blanks around names
// and values do not count, one pair of enclosing quotes is stripped from a
// value read, and a write touches only the line of its key (or adds the key
// at the end of its section, or the section at the end of the file), keeping
// every other line, comment and line end as they were. A line ends at CR LF,
// LF or a lone CR; lines a write adds end as the file's first line does.
//
// Reading never fails: a missing or unreadable file reads as empty. Writing
// raises a Failure (76 missing folder, 70 permission denied, 61 disk full, 75
// otherwise, 5 for a name or value that the format cannot hold) and never
// leaves half a file behind: only a completely written new text replaces the
// old one, in one rename.
class PrivateProfile
{
public:
    explicit PrivateProfile(QString fileName);

    // A value read is cut to this many characters.
    static constexpr qsizetype MaxValueLength = 254;

    // The key's value, or empty text when the file, section or key is missing.
    QString readValue(const QString &section, const QString &key) const;

    // The section's entries in file order: "name=value" for each line with an
    // equals sign, the bare name for a line without; comments and blank lines
    // are left out. Empty when the section is missing.
    QStringList readSection(const QString &section) const;

    void writeValue(const QString &section, const QString &key, const QString &value);

    // Replaces the section's lines by entries (each "name=value"), or adds the
    // section at the end of the file.
    void writeSection(const QString &section, const QStringList &entries);

private:
    struct Text;
    Text load(bool forWriting) const;
    void save(const Text &text) const;

    QString m_fileName;
};

} // namespace rankery::support
