#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// Comma-separated files as spreadsheet programs read them: RFC 4180 quoting,
// CRLF line ends, UTF-8 with a byte-order mark.
namespace rankery::support::csv {

// One cell as written. A cell that a spreadsheet would take for a formula
// (it begins with =, +, -, @, a tab or a carriage return) gets a leading
// apostrophe, unless it is a plain number such as -5. A cell holding a
// comma, a quote or a line break goes between double quotes, its quotes
// doubled.
QString Cell(const QString &text);

// The whole file: byte-order mark, then one line per record.
QByteArray Document(const std::vector<QStringList> &records);

// The records of CSV text, their fields unquoted. Lines end in LF or CRLF;
// a quoted field may hold commas, doubled quotes and line breaks.
std::vector<QStringList> Records(const QString &text);

} // namespace rankery::support::csv
