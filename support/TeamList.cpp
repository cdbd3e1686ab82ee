#include "support/TeamList.h"

#include "support/Csv.h"
#include "support/Failure.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

namespace rankery::support {

namespace {

bool isHeading(const QString &name)
{
    return name.compare(QLatin1String("Team"), Qt::CaseInsensitive) == 0
           || name.compare(QLatin1String("TeamName"), Qt::CaseInsensitive) == 0;
}

// A name spread over lines inside quotes becomes one line.
QString oneLine(const QString &field)
{
    static const QRegularExpression breaks(QStringLiteral("\\s*[\\r\\n]+\\s*"));
    return QString(field).replace(breaks, QStringLiteral(" ")).trimmed();
}

} // namespace

QStringList TeamNamesFromText(const QString &text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\\r\\n|\\r|\\n"));
    QStringList names;
    for (const QString &line : text.split(lineEnd)) {
        const QString name = line.trimmed();
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

QStringList TeamNamesFromFile(const QByteArray &bytes, bool csv)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        raise(err::InvalidFileFormat, QStringLiteral("The file is not UTF-8 text"));
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    QStringList names;
    if (csv) {
        for (const QStringList &record : csv::Records(text)) {
            const QString name = oneLine(record.value(0));
            if (!name.isEmpty())
                names << name;
        }
    } else {
        names = TeamNamesFromText(text);
    }
    if (!names.isEmpty() && isHeading(names.front()))
        names.removeFirst();
    return names;
}

QStringList ReadTeamFile(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.exists())
        raise(err::FileNotFound);
    if (info.isDir())
        raise(err::PathFileAccess);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        raise(file.error() == QFileDevice::PermissionsError ? err::PermissionDenied
                                                            : err::PathFileAccess);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        raise(err::PathFileAccess);
    return TeamNamesFromFile(bytes,
                             info.suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0);
}

} // namespace rankery::support
