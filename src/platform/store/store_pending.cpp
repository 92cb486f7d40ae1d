// Stands in for the save file until it is written: a store in memory.
#include "platform/store/store.h"

namespace chaman {

// Keeps every value in one ordered map with a change count beside it. The setters and deleteAll()
// raise the count, the getters look up without adding a key, and entries() hands out a copy. The
// constructor ignores its path, so a store starts empty and its contents go when it is destroyed.
struct Store::State {
    std::map<std::string, Value, std::less<>> values;
    std::uint64_t revision = 0;
};

Store::Store() : state_(std::make_unique<State>()) {}
Store::Store(const std::filesystem::path& /*file*/) : Store() {}
Store::~Store() = default;

int Store::getInt(std::string_view key, int fallback) const {
    const auto found = state_->values.find(key);
    // get_if gives null for a string, so a missing key and a wrong type meet in the same null
    // test.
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
    auto [it, added] = state_->values.try_emplace(std::string(key), value);
    // try_emplace leaves an existing entry alone, so this still sees the old value. Variants
    // holding different types are unequal, so 5 set over the string "5" replaces it and counts as
    // a change.
    if (added || it->second != Value{value}) {
        it->second = value;
        ++state_->revision;
    }
}
void Store::setString(std::string_view key, std::string_view value) {
    auto [it, added] = state_->values.try_emplace(std::string(key), std::string(value));
    if (added || it->second != Value{std::string(value)}) {
        it->second = std::string(value);
        ++state_->revision;
    }
}
void Store::deleteAll() {
    state_->values.clear();
    ++state_->revision;
}
void Store::save() {}
void Store::commit() {}
std::uint64_t Store::revision() const {
    return state_->revision;
}
std::map<std::string, Store::Value> Store::entries() const {
    return {state_->values.begin(), state_->values.end()};
}
Store::Trouble Store::trouble() const {
    return Trouble::none;
}

} // namespace chaman
