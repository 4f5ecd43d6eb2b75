#include "services/Database.h"

#include "platform/core/Files.h"

#include <sqlite3.h>

namespace brenlow {

namespace {

/// Two games on one machine each start a server on the same file.
constexpr int kMillisecondsToWaitForLock = 3000;

} // namespace

std::string Database::Row::text(int column) const {
    const auto* letters = sqlite3_column_text(_statement, column);
    return {letters, letters + sqlite3_column_bytes(_statement, column)};
}

double Database::Row::number(int column) const {
    return sqlite3_column_double(_statement, column);
}

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close) {
    // SQLite gives the journal that it makes beside the file the file's own rights, so with the file made
    // for the user alone before SQLite sees it, neither is ever open to others.
    if (const auto error = makePrivateFile(file))
        throw std::runtime_error("Database: cannot make " + file.string() + ": " + error.message());
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(file.c_str(), &connection);
    _connection.reset(connection);
    check(status);
    sqlite3_busy_timeout(connection, kMillisecondsToWaitForLock);
}

void Database::run(const char* sql, std::initializer_list<Value> values,
                   const std::function<void(const Row&)>& onRow) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    int index = 0;
    for (const Value& value : values) {
        if (const auto* text = std::get_if<std::string>(&value))
            check(sqlite3_bind_text64(statement, ++index, text->data(), text->size(), SQLITE_STATIC,
                                      SQLITE_UTF8));
        else
            check(sqlite3_bind_double(statement, ++index, std::get<double>(value)));
    }

    int status = 0;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW)
        if (onRow)
            onRow(Row(statement));
    check(status);
}

void Database::check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE)
        throw std::runtime_error(std::string("Database: ") + sqlite3_errmsg(_connection.get()));
}

} // namespace brenlow
