#include "kits/kit_sets.h"

#include <algorithm>

namespace chaman {

namespace {

/// "Objects" 5 to 8 are the friendlies, in the order of the friendly lists.
constexpr int firstFriendlyObjects = 5;

} // namespace

std::optional<int> kitSetIndex(std::string_view key) {
    const auto found = std::ranges::find(kitSetKeys, key, &KitSetKey::key);
    if (found == kitSetKeys.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - kitSetKeys.begin());
}

std::optional<int> rivalSet(int index, int objects) {
    if (index < 0 || index >= kitSetCount || kitSetKeys[static_cast<std::size_t>(index)].side != Side::computer) {
        return std::nullopt;
    }
    if (index >= friendlySetCount) {
        return index - 1; // A competition's user set stands just before its computer set.
    }
    const int userList = objects - firstFriendlyObjects;
    if (userList < 0 || userList >= firstComputerFriendlySet) {
        return std::nullopt;
    }
    return userList;
}

} // namespace chaman
