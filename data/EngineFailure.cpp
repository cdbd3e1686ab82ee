#include "data/EngineFailure.h"

#include "support/Failure.h"

#include <sqlite3.h>

namespace rankery::data {

void RaiseEngineFailure(sqlite3 *db, int code)
{
    // The connection's message belongs to its last call; a code that did not
    // come from it (or no connection at all) gets the code's own text.
    const bool fromConnection = db && sqlite3_extended_errcode(db) == code;
    const char *message = fromConnection ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    support::raise(code, QString::fromUtf8(message));
}

void RaiseEngineFailure(int code, const QString &description)
{
    support::raise(code, description);
}

} // namespace rankery::data
