/*
 * Writes records as CSV text and reads such text back into records. On the way out, Document
 * passes each field through Cell, which marks formula-like text and quotes where needed. On the
 * way in, Records walks the characters once, with a flag for being inside quotes.
 */
#include "support/Csv.h"

#include <QRegularExpression>

#include <utility>

namespace rankery::support::csv {

namespace {

bool isPlainNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return number.match(text).hasMatch();
}

bool looksLikeFormula(const QString &text)
{
    if (text.isEmpty())
        return false;
    switch (text.front().unicode()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    // Spreadsheets may calculate text that starts like this. Of the listed starts only a minus can
    // begin a plain number, so "-5" stays as it is while "+5" is marked.
    case '\r': return !isPlainNumber(text);
    default: return false;
    }
}

} // namespace

QString Cell(const QString &text)
{
    // The apostrophe goes on before the quoting so that it ends up inside the quotes. Records does
    // not take it off again.
    QString cell = looksLikeFormula(text) ? QLatin1Char('\'') + text : text;
    if (cell.contains(QLatin1Char(',')) || cell.contains(QLatin1Char('"'))
        || cell.contains(QLatin1Char('\n')) || cell.contains(QLatin1Char('\r'))) {
        // Inner quotes are doubled before the outer pair is added, or that pair would be doubled
        // too.
        cell.replace(QLatin1String("\""), QLatin1String("\"\""));
        cell = QLatin1Char('"') + cell + QLatin1Char('"');
    }
    return cell;
}

QByteArray Document(const std::vector<QStringList> &records)
{
    QString text;
    for (const QStringList &record : records) {
        QStringList cells;
        cells.reserve(record.size());
        for (const QString &field : record)
            cells << Cell(field);
        text += cells.join(QLatin1Char(',')) + QLatin1String("\r\n");
    }
    // The leading bytes are the UTF-8 byte order mark, by which spreadsheet programs recognise the
    // encoding.
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

std::vector<QStringList> Records(const QString &text)
{
    std::vector<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    bool started = false; // the current record has a character
    const auto endRecord = [&] {
        record << field;
        records.push_back(record);
        record.clear();
        field.clear();
        started = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Inside quotes, commas and line breaks are plain content. A doubled quote adds one
            // quote and skips the second; a single one ends the quoting.
            if (c != QLatin1Char('"'))
                field += c;
            else if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"'))
                field += text.at(++i);
            else
                quoted = false;
            continue;
        }
        if (c == QLatin1Char('\n')) {
            if (field.endsWith(QLatin1Char('\r')))
                field.chop(1);
            // Called for a blank line too, which gives a record with one empty field.
            endRecord();
            continue;
        }
        started = true;
        if (c == QLatin1Char('"'))
            quoted = true;
        else if (c == QLatin1Char(','))
            record << std::exchange(field, QString());
        else
            field += c;
    }
    // Keeps a last record that has no line break after it. Text ending in a line break adds no
    // extra record, and empty text gives none.
    if (started || quoted)
        endRecord();
    return records;
}

} // namespace rankery::support::csv
