#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace brenlow {

/// An SQLite file. Values reach a statement only by being bound. Failures throw `std::runtime_error`.
class Database {
public:
    using Value = std::variant<std::string, double>;

    class Row {
    public:
        explicit Row(sqlite3_stmt* statement) : _statement(statement) {}
        std::string text(int column) const;
        double number(int column) const;

    private:
        sqlite3_stmt* _statement;
    };

    /// Makes the file and its folder when they are missing, for the user alone.
    explicit Database(const std::filesystem::path& file);

    /// Runs one statement with `values` as ?1, ?2 and so on.
    void run(const char* sql, std::initializer_list<Value> values = {},
             const std::function<void(const Row&)>& onRow = {});

private:
    void check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace brenlow
