#include "support/PadField.h"

namespace rankery::support {

namespace {

// Only blanks count here, as in the report's columns; tabs stay.
QString trimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

} // namespace

QString PadField(const QString &text, qint32 width)
{
    const qsizetype columns = width < 0 ? 0 : width;
    if (text.size() > columns)
        return text.left(columns) + u' ';
    return trimBlanks(text).leftJustified(columns, u' ');
}

} // namespace rankery::support
