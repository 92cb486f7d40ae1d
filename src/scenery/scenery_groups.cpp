#include "scenery/scenery_groups.h"

#include "platform/store/store.h"

namespace chaman {

namespace {

std::optional<int> groupShownBy(std::string_view key, int value) {
    for (std::size_t i = 0; i < sceneryGroups.size(); ++i) {
        if (sceneryGroups[i].key == key && sceneryGroups[i].value == value) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

} // namespace

SceneryVisit sceneryVisit(const Store& store) {
    SceneryVisit visit;
    visit.user = groupShownBy(objectsKey, store.getInt(objectsKey));
    const bool friendly = visit.user && sceneryGroups[static_cast<std::size_t>(*visit.user)].size == userSideSize;
    if (friendly) {
        visit.computer = groupShownBy(cpuFriendlyObjectsKey, store.getInt(cpuFriendlyObjectsKey));
    }
    return visit;
}

} // namespace chaman
