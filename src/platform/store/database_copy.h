#pragma once

#include <filesystem>

struct sqlite3;

namespace chaman {

/// Copies an open database to a file, whole or not at all: the copy is made beside the file, reaches the disk and
/// then takes the file's name. The copy uses a rollback journal, so it opens anywhere, even on a read-only disk.
bool copyDatabase(sqlite3* source, const std::filesystem::path& to);

} // namespace chaman
