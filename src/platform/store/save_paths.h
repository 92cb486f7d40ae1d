#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace chaman {

/// The names of the files beside a save, and a question about files that never throws.
inline std::filesystem::path withSuffix(std::filesystem::path file, std::string_view suffix) {
    file += suffix;
    return file;
}

/// SQLite's log journal and rollback journal of a database.
inline std::filesystem::path logOf(const std::filesystem::path& file) {
    return withSuffix(file, "-wal");
}
inline std::filesystem::path journalOf(const std::filesystem::path& file) {
    return withSuffix(file, "-journal");
}
/// The shared memory index of the log.
inline std::filesystem::path sharedIndexOf(const std::filesystem::path& file) {
    return withSuffix(file, "-shm");
}

inline bool isThere(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::exists(file, error);
}

} // namespace chaman
