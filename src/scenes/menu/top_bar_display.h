#pragma once

#include "art/theme.h"
#include "platform/scene/component.h"

#include <vector>

namespace chaman::menu {

/// Fills every page's top bar: the wallet's coins and gems as they stand in memory, and the player's name.
class TopBarDisplay : public Component {
public:
    explicit TopBarDisplay(std::vector<art::TopBar> bars) : bars_(std::move(bars)) {}

    void onUpdate() override;

private:
    std::vector<art::TopBar> bars_;
    std::uint64_t nameRevision_ = ~std::uint64_t{0};
};

} // namespace chaman::menu
