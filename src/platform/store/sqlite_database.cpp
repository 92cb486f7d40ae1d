/*
 * Wraps a SQLite connection and its prepared statements in owners that close them, and keeps
 * failures as result codes. The connection passes its own results through check(), which remembers
 * the latest failure; no later success clears it, so ok() stays false from then on. A statement
 * built over handle() records nothing there itself, so its user must hand the results of step() to
 * check().
 */
#include "platform/store/sqlite_database.h"

#include <sqlite3.h>

namespace chaman {

namespace {

/// A file name as SQLite reads it in a URI that asks for an unchanging file, which needs no lock and writes nothing
/// beside it, not even on a read-only disk.
std::string frozenUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    // A bare '?' would start the query part, '#' the fragment and '%' an escape, so these are
    // percent-encoded: "a#1.db" becomes "file:a%231.db?immutable=1".
    for (const char c : file.string()) {
        if (c == '%' || c == '?' || c == '#') {
            constexpr char hex[] = "0123456789ABCDEF";
            const auto byte = static_cast<unsigned char>(c);
            uri += '%';
            uri += hex[byte >> 4];
            uri += hex[byte & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

} // namespace

SqliteStatement::SqliteStatement(sqlite3* database, std::string_view sql) {
    if (database != nullptr) {
        sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr);
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

void SqliteStatement::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive this call.
    // Parameters count from 1, columns from 0.
    sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void SqliteStatement::bind(int index, long long number) {
    sqlite3_bind_int64(statement_, index, number);
}

int SqliteStatement::step() {
    // The low byte is the primary code: 266, a failed read, becomes 10, SQLITE_IOERR. Row (100)
    // and done (101) pass unchanged.
    return statement_ == nullptr ? SQLITE_MISUSE : sqlite3_step(statement_) & 0xff;
}

void SqliteStatement::reset() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

int SqliteStatement::columnType(int column) const {
    return sqlite3_column_type(statement_, column);
}

long long SqliteStatement::columnInteger(int column) const {
    return sqlite3_column_int64(statement_, column);
}

std::string SqliteStatement::columnText(int column) const {
    // The text is fetched before its byte count, since fetching may convert the value and change
    // its length.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text == nullptr ? std::string()
                           : std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, Access access) {
    const int result =
        access == Access::frozen
            ? sqlite3_open_v2(frozenUri(file).c_str(), &database_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
            : sqlite3_open_v2(file.c_str(), &database_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    check(result);
    if (database_ != nullptr) {
        // Damage must show as an error rather than be worked around.
        sqlite3_extended_result_codes(database_, 0);
    }
}

SqliteDatabase::~SqliteDatabase() {
    // Closing this way waits for statements not yet finalized, so one may outlive the connection
    // object.
    sqlite3_close_v2(database_);
}

bool SqliteDatabase::check(int result) {
    result &= 0xff;
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        code_ = result;
        return false;
    }
    return true;
}

bool SqliteDatabase::run(const char* sql) {
    return database_ != nullptr && check(sqlite3_exec(database_, sql, nullptr, nullptr, nullptr));
}

bool SqliteDatabase::stepToFirstRow(SqliteStatement& statement) {
    if (!statement.prepared()) {
        check(database_ == nullptr ? SQLITE_CANTOPEN : sqlite3_errcode(database_));
        return false;
    }
    const int result = statement.step();
    // Done passes check() but gives false, so an empty result leaves ok() as it was; readWhole()
    // tells a missing table from a failure by this.
    return check(result) && result == SQLITE_ROW;
}

std::optional<long long> SqliteDatabase::integer(const char* sql) {
    SqliteStatement statement(database_, sql);
    return stepToFirstRow(statement) ? std::optional(statement.columnInteger(0)) : std::nullopt;
}

std::optional<std::string> SqliteDatabase::text(const char* sql) {
    SqliteStatement statement(database_, sql);
    return stepToFirstRow(statement) ? std::optional(statement.columnText(0)) : std::nullopt;
}

} // namespace chaman
