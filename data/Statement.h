#pragma once

#include "data/Field.h"

#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace rankery::data {

class Database;

// One statement prepared once and run again with new values bound to its
// parameters: the paths that handle a whole evening at once (an import of
// many names, the export's grid) parse their SQL one time instead of once
// per row. Values never become part of the text, so no quote can change it.
class Statement
{
public:
    // Refuses a text holding a second statement, as Database::Execute does.
    Statement(Database &database, const QString &sql);
    ~Statement();
    Q_DISABLE_COPY_MOVE(Statement)

    // Parameters count from 1. Empty text is bound as empty text, never as null.
    Statement &Bind(int position, const QString &text);
    Statement &Bind(int position, qint64 number);
    // UTF-8 text that the caller keeps, unchanged, until the statement has
    // run or other values are bound: SQLite reads it in place, uncopied.
    Statement &BindKept(int position, QByteArrayView utf8);

    // Runs a statement that returns no rows, then makes it ready for the
    // next values; the number of rows it changed.
    qint64 Run();

    // For a query: steps to the next row, false after the last. Reset()
    // starts the rows again with the values bound now.
    bool Next();
    void Reset();
    // The current row's column, counting from 0, as Recordset::Fields reads it.
    Field Fields(int ordinal) const;
    QString Text(int ordinal) const; // null gives empty text

private:
    struct Finalizer
    {
        void operator()(sqlite3_stmt *statement) const;
    };
    std::unique_ptr<sqlite3_stmt, Finalizer> m_statement;
    bool m_onRow = false;
};

// Prepares the first statement of text on db; tail, when given, is set just
// past it. An engine failure when the text does not compile or holds no
// statement.
sqlite3_stmt *PrepareFirst(sqlite3 *db, const QByteArray &text, const char **tail = nullptr);

// A column of a statement's current row as a field: text, number or null.
Field ColumnField(sqlite3_stmt *statement, int ordinal);

} // namespace rankery::data
