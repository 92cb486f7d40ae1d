/*
 * Turns a 1-based team position into the crowd to show in each stand group: value 3 shows member
 * 2.
 */
#include "crowd/crowd_tables.h"

#include <algorithm>

namespace chaman {

void applyCrowdTable(CrowdTable& table, const TeamList& list, int value) {
    if (!list.at(value)) {
        return;
    }
    for (Objects& stand : table.stands) {
        // Members past the list's length are left alone: with 20 members and 16 teams, the last
        // four keep their state.
        const std::size_t used = std::min(stand.size(), static_cast<std::size_t>(list.size()));
        showOnly(std::span(stand).first(used), value - 1);
    }
}

} // namespace chaman
