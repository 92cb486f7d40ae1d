#pragma once

#include "platform/store/save_file.h"

#include <filesystem>
#include <optional>

namespace chaman {

class SqliteDatabase;

/// Whether SQLite's own check finds the database whole.
bool isWhole(SqliteDatabase& database);

/// Reads every row of the entries table that this game could have written. False, keeping the database's error, if
/// the table cannot be read.
bool readRows(SqliteDatabase& database, SaveFile::Entries& entries);

/// Reads a save that cannot be written (a read-only file or folder) and leaves it, and its folder, as they are. A log
/// beside it still holds the last frames, so then both are read from a copy in the temporary folder, where the log can
/// be replayed. Nothing if it cannot be read whole.
std::optional<SaveFile::Entries> readWithoutWriting(const std::filesystem::path& file);

} // namespace chaman
