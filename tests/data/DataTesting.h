#pragma once

// Helpers for the data store's tests: the statements that reached SQLite,
// the failures that were reported, and quick rows made through the stores.

#include "data/DBObject.h"
#include "data/Database.h"
#include "data/ResultDAO.h"
#include "data/RoundDAO.h"
#include "data/TeamDAO.h"
#include "support/Logging.h"

#include "tests/common/ProgramFixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <ostream>

// Readable text values in failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace rankery::test {

// Every statement the program's connection starts, as its text reached the
// engine (triggers and the connection's own set-up left out).
class StatementTrace
{
public:
    explicit StatementTrace(data::DBObject &program)
        : m_db(program.database() ? program.database()->handle() : nullptr)
    {
        if (m_db)
            sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &StatementTrace::onStatement, this);
    }
    ~StatementTrace()
    {
        if (m_db)
            sqlite3_trace_v2(m_db, 0, nullptr, nullptr);
    }
    StatementTrace(const StatementTrace &) = delete;
    StatementTrace &operator=(const StatementTrace &) = delete;

    bool attached() const { return m_db != nullptr; }
    const QStringList &statements() const { return m_statements; }
    // Without the transaction and savepoint statements around them.
    QStringList withoutTransactions() const
    {
        static const QRegularExpression control(
            QStringLiteral("^(BEGIN|COMMIT|ROLLBACK|SAVEPOINT|RELEASE)\\b"));
        QStringList result;
        for (const QString &sql : m_statements) {
            if (!control.match(sql).hasMatch())
                result << sql;
        }
        return result;
    }
    // Only the statements that change rows.
    QStringList writes() const
    {
        QStringList result;
        for (const QString &sql : m_statements) {
            if (sql.startsWith(QStringLiteral("INSERT")) || sql.startsWith(QStringLiteral("UPDATE"))
                || sql.startsWith(QStringLiteral("DELETE")))
                result << sql;
        }
        return result;
    }
    void clear() { m_statements.clear(); }

private:
    static int onStatement(unsigned, void *context, void *, void *text)
    {
        const QString sql = QString::fromUtf8(static_cast<const char *>(text));
        if (!sql.startsWith(QStringLiteral("--")))
            static_cast<StatementTrace *>(context)->m_statements << sql;
        return 0;
    }

    sqlite3 *m_db;
    QStringList m_statements;
};

// The failures reported to log while it exists, read back from the log file
// as "procedure/component [number] description".
class ReportedFailures
{
public:
    ReportedFailures(support::Logging &log, const QString &folder)
        : m_log(log)
        , m_file(folder + QStringLiteral("ISApplication.Log"))
    {
        QFile::remove(m_file);
        m_log.setLogPath(folder);
        m_log.setLogDestination(2);
        m_log.setDebugLevel(4);
    }
    ~ReportedFailures() { m_log.setDebugLevel(0); }
    Q_DISABLE_COPY_MOVE(ReportedFailures)

    QStringList entries() const
    {
        QFile file(m_file);
        QStringList result;
        if (!file.open(QIODevice::ReadOnly))
            return result;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
        for (qsizetype i = 1; i < lines.size(); ++i) { // after the heading
            const QStringList columns = lines.at(i).split(QLatin1Char(','));
            if (columns.size() < 11)
                continue;
            QString text = lines.at(i).section(QLatin1Char(','), 10);
            if (text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
                text = text.mid(1, text.size() - 2);
            result << columns.at(5) + QLatin1Char('/') + columns.at(6) + QLatin1Char(' ') + text;
        }
        return result;
    }

    // True when some entry starts with what (procedure/component [number]...).
    bool has(const QString &what) const
    {
        for (const QString &entry : entries()) {
            if (entry.startsWith(what))
                return true;
        }
        return false;
    }

private:
    support::Logging &m_log;
    QString m_file;
};

// Another program holding the database through a connection of its own,
// with the lock that begin takes ("BEGIN EXCLUSIVE" keeps even readers out,
// "BEGIN IMMEDIATE" only writers). The program's wait for a lock is cut short
// meanwhile and put back afterwards.
class OtherProgram
{
public:
    OtherProgram(data::DBObject &program, const QString &databasePath, const char *begin)
        : m_program(program)
    {
        if (sqlite3_open_v2(QFile::encodeName(databasePath).constData(), &m_db,
                            SQLITE_OPEN_READWRITE, nullptr)
            == SQLITE_OK)
            m_holding = exec(begin);
        m_program.SetBusyTimeout(20);
    }
    ~OtherProgram()
    {
        letGo("ROLLBACK");
        sqlite3_close(m_db);
        m_program.SetBusyTimeout(data::DBObject::DefaultBusyTimeoutMs);
    }
    OtherProgram(const OtherProgram &) = delete;
    OtherProgram &operator=(const OtherProgram &) = delete;

    bool holding() const { return m_holding; }
    bool exec(const char *sql)
    {
        return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // Ends its transaction ("COMMIT" or "ROLLBACK"); the connection stays.
    bool letGo(const char *end = "COMMIT")
    {
        const bool done = !m_holding || exec(end);
        m_holding = false;
        return done;
    }

private:
    data::DBObject &m_program;
    sqlite3 *m_db = nullptr;
    bool m_holding = false;
};

// A fixture with shortcuts for rows made through the stores.
class DataFixture : public ProgramFixture
{
protected:
    QString addTeam(const QString &name) { return AddTeam(name).TeamID; }
    QString addRound(const QString &name) { return AddRound(name).RoundID; }
    QString addResult(const QString &roundId, const QString &teamId, qint32 score, qint32 joker = 0)
    {
        return AddResult(roundId, teamId, score, joker).ResultID;
    }
    bool exec(const QString &sql) { return ExecOn(databasePath(), sql); }
    QString query(const QString &sql) { return QueryOn(databasePath(), sql); }
    QString count(const QString &table)
    {
        return query(QStringLiteral("SELECT COUNT(*) FROM ") + table);
    }
    // The program's database copied into another folder (ending in "/", a
    // small disk) and used from there.
    void openCopyIn(const QString &otherFolder)
    {
        connection().CloseDatabase();
        ASSERT_TRUE(QFile::copy(databasePath(), otherFolder + QStringLiteral("Rankery.MDB")));
        programFolder = otherFolder;
        followSettings();
        ASSERT_TRUE(connection().OpenDatabase());
    }
};

} // namespace rankery::test
