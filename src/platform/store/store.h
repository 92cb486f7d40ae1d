#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace chaman {

/// All that outlives a run: integers and strings under case-sensitive keys.
/// It is a map in memory. The game commits it after each frame, in one transaction, so a purchase is never half saved.
class Store {
public:
    using Value = std::variant<int, std::string>;

    /// What the player must be told about the save file.
    enum class Trouble {
        none,
        restoredFromBackup, ///< The file was damaged and is set aside; the last good backup took its place.
        startedAfresh,      ///< The same, with no backup to use.
        cannotWrite,        ///< A full or read-only disk. Writing is tried again, and this passes once it works.
        readOnly,           ///< The same, for a save that was read but cannot be written: play goes on from it.
        unreadable,         ///< A save is there that this run could not read; it is left as it is and nothing is saved.
        shownFromBackup,    ///< The same, but its backup could be read, and play goes on from it without saving.
        newerVersion,       ///< Left untouched; this run saves nothing.
        inUse,              ///< Another copy of the game has the file; this run shows what it holds and saves nothing.
    };

    /// In memory only.
    Store();
    /// Never throws: what goes wrong shows in trouble().
    explicit Store(const std::filesystem::path& file);
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store();

    /// A key that is missing or holds the other type reads as the fallback.
    int getInt(std::string_view key, int fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    bool has(std::string_view key) const;

    /// Writing what the key already holds is free.
    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);
    /// Either of the two above, as the value holds.
    void set(std::string_view key, const Value& value);
    void deleteAll();

    /// Asks that this frame's commit reach the disk itself, even while a failed write is waiting for its next try.
    void save();
    /// Writes what has changed. Called once a frame.
    void commit();

    /// Grows with every change, so that a display can skip the frames in which nothing changed.
    std::uint64_t revision() const;
    std::map<std::string, Value> entries() const;
    Trouble trouble() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace chaman
