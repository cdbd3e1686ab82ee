#pragma once

#include <QtGlobal>

namespace rankery::data {

class Database;

// All or nothing for the few operations that change many rows, or one
// consistent view for an operation that reads many times. Begun on
// construction; a write transaction is rolled back on destruction unless
// committed.
class Transaction
{
public:
    enum class Kind {
        Write, // takes the write lock at once
        Read, // one snapshot (and one lock) for a run of reads; nests
    };

    explicit Transaction(Database &database,
                         Kind kind = Kind::Write); // raises when it cannot begin
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    void Commit(); // raises when the commit fails; the destructor then rolls back

private:
    Database &m_database;
    Kind m_kind;
    bool m_done = false;
};

} // namespace rankery::data
