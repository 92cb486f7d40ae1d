#include "platform/store/store.h"

#include "platform/store/save_file.h"

#include <set>

namespace chaman {
namespace {

// After a failed write the next commits wait about a second before trying the disk again, unless the game asks to
// save: a full disk stays full for a while, and each try costs a transaction.
constexpr int commitsBetweenRetries = 60;

} // namespace

struct Store::State {
    /// Lays this run's changes over what the file held when it could at last be read.
    void merge(SaveFile::Entries loaded) {
        if (wiped) {
            loaded.clear();
        }
        for (const std::string& key : changed) {
            loaded.insert_or_assign(key, values.at(key));
        }
        if (loaded != values) {
            values = std::move(loaded);
            ++revision;
        }
    }

    /// Whether the disk may be tried in this commit.
    bool due() {
        if (saveAsked || commitsUntilRetry == 0) {
            return true;
        }
        --commitsUntilRetry;
        return false;
    }

    void reopen() {
        SaveFile::Entries loaded;
        const Trouble opened = file->open(loaded);
        if (file->isOpen() && !readFile && !loaded.empty()) {
            // This run began from nothing, so its values would bury a save that it never saw.
            file.reset();
            trouble = Trouble::unreadable;
        } else if (file->isOpen()) {
            merge(std::move(loaded));
            trouble = opened;
            commitsUntilRetry = 0;
            readFile = true;
        } else if (opened == Trouble::cannotWrite || opened == Trouble::readOnly) {
            commitsUntilRetry = commitsBetweenRetries;
        } else {
            file.reset();
            trouble = opened;
        }
    }

    void write() {
        std::vector<SaveFile::Change> changes;
        changes.reserve(changed.size());
        for (const std::string& key : changed) {
            const auto found = values.find(key);
            changes.emplace_back(key, found == values.end() ? std::nullopt : std::optional<Value>(found->second));
        }
        if (file->write(wiped, changes)) {
            changed.clear();
            wiped = false;
            commitsUntilRetry = 0;
            if (trouble == Trouble::cannotWrite || trouble == Trouble::readOnly) {
                trouble = Trouble::none;
            }
        } else {
            trouble = Trouble::cannotWrite;
            commitsUntilRetry = commitsBetweenRetries;
        }
    }

    void commit() {
        const bool pending = wiped || !changed.empty();
        if (!file) {
            changed.clear();
            wiped = false;
        } else if ((pending || !file->isOpen()) && due()) {
            if (!file->isOpen()) {
                reopen();
            }
            if (file && file->isOpen() && (wiped || !changed.empty())) {
                write();
            }
        }
        saveAsked = false;
    }

    template <typename T> void set(std::string_view key, T value) {
        const auto found = values.find(key);
        if (found != values.end() && found->second == Value(value)) {
            return;
        }
        values.insert_or_assign(std::string(key), Value(std::move(value)));
        changed.emplace(key);
        ++revision;
    }

    std::map<std::string, Value, std::less<>> values;
    /// The keys changed since the last commit that reached the disk, and whether all was deleted before them.
    std::set<std::string, std::less<>> changed;
    bool wiped = false;
    std::uint64_t revision = 0;
    /// None when the store lives in memory only.
    std::unique_ptr<SaveFile> file;
    Trouble trouble = Trouble::none;
    /// Whether the values began from what the file held, or from no file at all; not so when it could not be read.
    bool readFile = false;
    int commitsUntilRetry = 0;
    bool saveAsked = false;
};

Store::Store() : state_(std::make_unique<State>()) {}

Store::Store(const std::filesystem::path& file) : Store() {
    try {
        state_->file = std::make_unique<SaveFile>(file);
        state_->trouble = state_->file->open(state_->values);
        // A save that was read, but cannot be written yet, gets this run's changes laid over it once it can.
        state_->readFile = state_->file->isOpen() || state_->trouble == Trouble::readOnly ||
                           (state_->trouble == Trouble::cannotWrite && !state_->values.empty());
        if (state_->trouble == Trouble::newerVersion || state_->trouble == Trouble::inUse ||
            state_->trouble == Trouble::unreadable || state_->trouble == Trouble::shownFromBackup) {
            state_->file.reset();
        } else if (!state_->file->isOpen()) {
            state_->commitsUntilRetry = commitsBetweenRetries;
        }
    } catch (...) {
        // Out of memory while opening: play on in memory rather than not at all.
        state_->file.reset();
        state_->values.clear();
        state_->trouble = Trouble::cannotWrite;
    }
}

Store::~Store() {
    if (state_->file && (state_->wiped || !state_->changed.empty())) {
        state_->saveAsked = true;
        try {
            state_->commit();
        } catch (...) {
            // Out of memory at the very end: what the last commit wrote is what stays.
        }
    }
}

int Store::getInt(std::string_view key, int fallback) const {
    const auto found = state_->values.find(key);
    const int* value = found == state_->values.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

std::string Store::getString(std::string_view key, std::string_view fallback) const {
    const auto found = state_->values.find(key);
    const std::string* value = found == state_->values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : std::string(fallback);
}

bool Store::has(std::string_view key) const {
    return state_->values.find(key) != state_->values.end();
}

void Store::setInt(std::string_view key, int value) {
    state_->set(key, value);
}

void Store::setString(std::string_view key, std::string_view value) {
    state_->set(key, std::string(value));
}

void Store::set(std::string_view key, const Value& value) {
    state_->set(key, value);
}

void Store::deleteAll() {
    // With nothing in memory there is nothing on the disk either, once the pending changes are written.
    if (state_->values.empty()) {
        return;
    }
    state_->values.clear();
    state_->changed.clear();
    state_->wiped = true;
    ++state_->revision;
}

void Store::save() {
    state_->saveAsked = true;
}

void Store::commit() {
    state_->commit();
}

std::uint64_t Store::revision() const {
    return state_->revision;
}

std::map<std::string, Store::Value> Store::entries() const {
    return {state_->values.begin(), state_->values.end()};
}

Store::Trouble Store::trouble() const {
    return state_->trouble;
}

} // namespace chaman
