#pragma once

#include "crowd/crowd_tables.h"
#include "shared/store_display.h"

namespace chaman {

/// Dresses the stands for the user's team: every crowd table from its own key, whatever match is played.
class AudienceManager : public StoreDisplay {
public:
    /// In the order of `crowdTableKeys`.
    std::array<CrowdTable, crowdTableKeys.size()> tables;

    CrowdTable& table(std::string_view key);

protected:
    void refresh() override;
};

/// The club friendlies' stands, the nation friendlies' and the competitions' are all one table of keys.
using AudienceManager2 = AudienceManager;
using AudienceManager3 = AudienceManager;

/// Stands beside the others and does nothing.
class AudienceManager4 : public Component {};

} // namespace chaman
