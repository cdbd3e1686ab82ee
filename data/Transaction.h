#pragma once

#include <QtGlobal>

namespace rankery::data {

class Database;

// All or nothing for the few operations that change many rows: begun on
// construction, rolled back on destruction unless committed.
class Transaction
{
public:
    explicit Transaction(Database &database); // raises when it cannot begin
    ~Transaction();
    Q_DISABLE_COPY_MOVE(Transaction)

    void Commit(); // raises when the commit fails; the destructor then rolls back

private:
    Database &m_database;
    bool m_done = false;
};

} // namespace rankery::data
