#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace chaman {

/// One statement, prepared once. Values reach SQLite only through bound parameters.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* database, std::string_view sql);
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    bool prepared() const { return statement_ != nullptr; }
    void bind(int index, std::string_view text);
    void bind(int index, long long number);
    /// The result code of the step: a row, done, or an error.
    int step();
    /// Makes the statement ready to run again, with no parameters bound.
    void reset();

    int columnType(int column) const;
    long long columnInteger(int column) const;
    std::string columnText(int column) const;

private:
    sqlite3_stmt* statement_ = nullptr;
};

/// A connection to one database file, closed when it goes.
class SqliteDatabase {
public:
    enum class Access {
        readWrite, ///< Creates the file if it is missing.
        frozen,    ///< Reads only, as a file that nobody changes: no lock, no journal and no file beside it.
    };

    /// See ok() and code().
    explicit SqliteDatabase(const std::filesystem::path& file, Access access = Access::readWrite);
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;
    ~SqliteDatabase();

    sqlite3* handle() const { return database_; }
    bool ok() const { return code_ == 0; }
    /// The primary result code of the last call that failed, or 0.
    int code() const { return code_; }

    /// Runs statements that take no parameters. Returns false and keeps the code if one fails.
    bool run(const char* sql);
    /// The first column of the first row of a statement that takes no parameters.
    std::optional<long long> integer(const char* sql);
    std::optional<std::string> text(const char* sql);
    /// Remembers the code of a failed call made through handle().
    bool check(int result);

private:
    /// Steps a statement of this database to its first row; false, keeping the code of any failure, if there is none.
    bool stepToFirstRow(SqliteStatement& statement);

    sqlite3* database_ = nullptr;
    int code_ = 0;
};

} // namespace chaman
