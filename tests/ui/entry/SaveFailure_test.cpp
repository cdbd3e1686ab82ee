#include "ui/entry/SaveFailure.h"

#include "tests/ui/PrintQString.h"

#include <gtest/gtest.h>

namespace rankery::ui {
namespace {

// SQLite's extended result codes keep the primary code in their low byte.
TEST(SaveFailureTest, NamesTheCauseOfTheDatabasesRefusal)
{
    const QString locked = QStringLiteral("the database is locked by another program");
    const QString readOnly = QStringLiteral("the database is read-only (check the file and its "
                                            "folder)");
    struct Case
    {
        int number;
        QString cause;
    };
    const Case cases[] = {
        {5, locked}, // SQLITE_BUSY
        {517, locked}, // SQLITE_BUSY_SNAPSHOT
        {6, locked}, // SQLITE_LOCKED
        {13, QStringLiteral("the disk is full")}, // SQLITE_FULL
        {8, readOnly}, // SQLITE_READONLY
        {264, readOnly}, // SQLITE_READONLY_RECOVERY
        {1032, readOnly}, // SQLITE_READONLY_DBMOVED
        {778, QStringLiteral("the disk could not be written")}, // SQLITE_IOERR_WRITE
        {14, QStringLiteral("the database file cannot be opened")}, // SQLITE_CANTOPEN
        {19, QStringLiteral("constraint failed (failure 19)")}, // anything else: as reported
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(SaveFailureCause(c.number, QStringLiteral("constraint failed")), c.cause);
    }
}

} // namespace
} // namespace rankery::ui
