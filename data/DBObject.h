#pragma once

#include "data/Standings.h"
#include "data/Workspace.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <memory>
#include <optional>

namespace rankery::support {
class Failure;
}

namespace rankery::data {

class Database;
class Field;
class Recordset;
class Statement;
class Transaction;

// What the stores know of the program they serve, taken from its settings:
// where its files are and the rules and title of its quiz.
struct QuizContext
{
    QString folder; // the program folder, followed by one "/"
    QString title; // QuizTitle
    StandingsRules rules;
};

QuizContext QuizContextOf(const support::Settings &settings, const QString &programFolder);

// The program's one connection to "Rankery.MDB" in the program folder.
class DBObject
{
public:
    DBObject();
    ~DBObject();
    Q_DISABLE_COPY_MOVE(DBObject)

    // Empties Results, Rounds and Teams in one transaction, after a safety
    // copy of the file beside itself (see SafetyCopy).
    bool ResetDatabase();
    bool ExecuteSQL(const QString &sql);
    // For a statement that must change exactly one row (an UPDATE of one
    // record, an INSERT that its own guard may skip): when it changes none,
    // it fails with whenNone, reported like any other failure.
    bool ExecuteSQL(const QString &sql, const support::Failure &whenNone);
    // Why the last statement run through ExecuteSQL did not run, in words
    // for the host ("The database is locked by another program."); empty
    // when it ran.
    QString LastFailureCause() const { return m_lastFailureCause; }
    std::unique_ptr<Recordset> GetRecordSet(const QString &sql); // null on failure
    // A statement prepared once for many runs with bound values
    // (data/Statement.h); null (reported) when it cannot be prepared.
    std::unique_ptr<Statement> PrepareStatement(const QString &sql);
    // Runs it with the values bound now, as ExecuteSQL runs a text: false
    // (reported, the cause in LastFailureCause) when it fails.
    bool Run(Statement &statement);
    bool OpenDatabase();
    QString SetField(const Field &field);
    static QString SQLTextField(const QVariant &value); // doubles single quotes; null gives ""
    bool CloseDatabase();

    // For the few operations that must change all or nothing (or read many
    // times from one view); null (reported) when no transaction can begin,
    // for example while another program holds the database.
    std::unique_ptr<Transaction> BeginTransaction(bool readOnly = false);

    // How long a statement waits for another connection's lock before it
    // fails; applies now and to later opens.
    static constexpr int DefaultBusyTimeoutMs = 5000;
    void SetBusyTimeout(int milliseconds);
    QString DatabasePath() const; // the program folder followed by "Rankery.MDB"

    // The program's folder, quiz title and rules, which the stores follow;
    // a change of folder takes effect at the next open.
    void SetQuiz(const QuizContext &quiz) { m_quiz = quiz; }
    const QuizContext &Quiz() const { return m_quiz; }
    Database *database() const { return m_database.get(); } // null before the first open

    // The file's PRAGMA user_version as found at the open.
    qint64 FileVersion() const { return m_fileVersion; }
    // Results found at the open that count nowhere (see FileCheck::SetAside):
    // every store leaves them out.
    bool HoldsSetAside() const { return !m_setAside.isEmpty(); }
    bool IsSetAside(const QString &resultId) const
    {
        return !m_setAside.isEmpty() && m_setAside.contains(resultId);
    }
    // The newest result of a team in a round when it is set aside because it
    // cannot be read; empty when there is none.
    QString UnreadableResult(const QString &teamId, const QString &roundId) const;
    // A safety copy of the file beside it, before a change the host agreed to.
    bool MakeSafetyCopy();
    // A set-aside result that was written over counts again.
    void CountAgain(const QString &resultId);

    // Markers (phones that enter scores) and the tables' numbers: a file
    // gets their table and columns when first used, after a safety copy, so
    // that an evening without them keeps its file as it was. Markers:
    // the table Markers and Results.MarkerID; tables: Teams.TableNumber.
    bool HasMarkers();
    bool MakeMarkers(); // false (reported) when the file refused
    bool HasTableNumbers();
    bool MakeTableNumbers();

private:
    Database &openDatabase() const; // 91 before the first open

    bool execute(const QString &sql, const support::Failure *whenNone);

    Workspace m_workspace; // the engine's session the file is opened in
    std::unique_ptr<Database> m_database;
    QString m_lastFailureCause;
    int m_busyTimeoutMs = DefaultBusyTimeoutMs;
    qint64 m_fileVersion = 0;
    QSet<QString> m_setAside;
    QHash<QString, QString> m_unreadableCells;
    std::optional<bool> m_hasMarkers; // found out when first asked after an open
    std::optional<bool> m_hasTableNumbers;
    QuizContext m_quiz;
};

} // namespace rankery::data
