// Creates the program's empty database from the schema, only when there is
// none: an existing database (with an evening's scores in it) is never
// touched. Usage: makedb SCHEMA.sql DATABASE
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

struct Connection
{
    sqlite3 *db = nullptr;
    ~Connection() { sqlite3_close(db); }
};

int fail(const std::string &message)
{
    std::cerr << "makedb: " << message << '\n';
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3)
        return fail("usage: makedb SCHEMA.sql DATABASE");
    const std::filesystem::path schemaPath = argv[1];
    const std::filesystem::path databasePath = argv[2];

    std::error_code error;
    if (std::filesystem::exists(databasePath, error))
        return 0;

    std::ifstream schemaFile(schemaPath);
    if (!schemaFile)
        return fail("cannot read " + schemaPath.string());
    std::ostringstream schema;
    schema << schemaFile.rdbuf();

    std::filesystem::create_directories(databasePath.parent_path(), error);
    if (error)
        return fail("cannot create " + databasePath.parent_path().string() + ": "
                    + error.message());

    // Built under a temporary name and then linked into place, so a failed
    // run leaves no half-made database and link() never replaces a file.
    const std::filesystem::path temporary
        = databasePath.string() + ".new-" + std::to_string(static_cast<long>(::getpid()));
    std::filesystem::remove(temporary, error);
    {
        Connection connection;
        if (sqlite3_open_v2(temporary.c_str(), &connection.db,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
                != SQLITE_OK
            || sqlite3_exec(connection.db, schema.str().c_str(), nullptr, nullptr, nullptr)
                   != SQLITE_OK) {
            const std::string message
                = connection.db ? sqlite3_errmsg(connection.db) : "out of memory";
            std::filesystem::remove(temporary, error);
            return fail("cannot create " + databasePath.string() + ": " + message);
        }
    }
    const bool linked = ::link(temporary.c_str(), databasePath.c_str()) == 0;
    std::filesystem::remove(temporary, error);
    if (!linked && !std::filesystem::exists(databasePath, error))
        return fail("cannot create " + databasePath.string());
    std::cout << "makedb: created " << databasePath.string() << '\n';
    return 0;
}
