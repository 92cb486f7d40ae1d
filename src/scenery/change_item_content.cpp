#include "scenery/change_item_content.h"

#include "platform/store/store.h"

#include <algorithm>
#include <stdexcept>

namespace chaman {

Objects& ChangeItemContent::group(std::string_view name) {
    const auto found = std::ranges::find(sceneryGroups, name, &SceneryGroup::name);
    if (found == sceneryGroups.end()) {
        throw std::invalid_argument("no scenery group " + std::string(name));
    }
    return groups[static_cast<std::size_t>(found - sceneryGroups.begin())];
}

void ChangeItemContent::refresh() {
    apply(objectsKey);
    apply(cpuFriendlyObjectsKey);
}

void ChangeItemContent::apply(std::string_view key) {
    const int value = store().getInt(key);
    const bool hidesAll = key == cpuFriendlyObjectsKey && value == noFriendlyOpponent;
    const bool known = hidesAll || std::ranges::any_of(sceneryGroups, [&](const SceneryGroup& each) {
                           return each.key == key && each.value == value;
                       });
    if (!known) {
        return; // A value with no rule leaves the groups as they are.
    }
    for (std::size_t i = 0; i < sceneryGroups.size(); ++i) {
        if (sceneryGroups[i].key != key) {
            continue;
        }
        Objects& members = groups[i];
        const auto used = std::min(members.size(), static_cast<std::size_t>(sceneryGroups[i].size));
        setShown(std::span(members).first(used), sceneryGroups[i].value == value);
    }
}

} // namespace chaman
