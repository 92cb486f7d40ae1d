#pragma once

#include <filesystem>

namespace chaman {

/// The version of the save's layout, kept in the database header. A game meets a higher one only after a newer
/// game has written the file, and must then leave it alone.
constexpr int saveFormatVersion = 1;

enum class HeaderVerdict {
    missing, ///< No file, or an empty one.
    sound,   ///< Looks whole; the database's own check has the last word.
    damaged, ///< Not a database, or cut short.
    newer,   ///< Written by a newer game.
    hidden,  ///< There, but this run may not read it, or it is not a file.
};

/// Judges a database file by its header and size alone, before SQLite opens it: a newer file must not be touched at
/// all, and a file that is not a database or is cut short is told apart at once. SQLite's own check comes after.
HeaderVerdict inspectHeader(const std::filesystem::path& file);

} // namespace chaman
