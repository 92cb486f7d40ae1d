#pragma once

#include "scenery/scenery_groups.h"
#include "shared/show.h"
#include "shared/store_display.h"

namespace chaman {

/// Shows the scenery of the competition about to be played and of the list that a friendly's opponent comes from,
/// and hides the scenery of the others.
class ChangeItemContent : public StoreDisplay {
public:
    /// In the order of `sceneryGroups`.
    std::array<Objects, sceneryGroups.size()> groups;

    Objects& group(std::string_view name);

protected:
    void refresh() override;

private:
    void apply(std::string_view key);
};

} // namespace chaman
