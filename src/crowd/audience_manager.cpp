/*
 * Matches stored team choices to stands by position: a key's place in crowdTableKeys is also the
 * index of its entry in tables, both when refresh applies a stored value and when table looks up a
 * key, so the two must keep one order.
 */
#include "crowd/audience_manager.h"

#include "platform/store/store.h"

#include <algorithm>
#include <stdexcept>

namespace chaman {

CrowdTable& AudienceManager::table(std::string_view key) {
    const auto found = std::ranges::find(crowdTableKeys, key, &CrowdTableKey::key);
    if (found == crowdTableKeys.end()) {
        throw std::invalid_argument("no crowd table for " + std::string(key));
    }
    return tables[static_cast<std::size_t>(found - crowdTableKeys.begin())];
}

void AudienceManager::refresh() {
    for (std::size_t i = 0; i < crowdTableKeys.size(); ++i) {
        applyCrowdTable(tables[i], *crowdTableKeys[i].list, store().getInt(crowdTableKeys[i].key));
    }
}

} // namespace chaman
