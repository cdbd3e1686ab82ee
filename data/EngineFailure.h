#pragma once

#include <QString>

struct sqlite3;

namespace rankery::data {

// Raises an engine failure: SQLite's extended result code as the number and
// its message as the description.
[[noreturn]] void RaiseEngineFailure(sqlite3 *db, int code);
[[noreturn]] void RaiseEngineFailure(int code, const QString &description);

} // namespace rankery::data
