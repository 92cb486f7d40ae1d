#pragma once

#include "platform/scene/component.h"

#include <cstdint>
#include <optional>

namespace chaman {

/// A component whose look follows from the store alone. Applying the same look again would change nothing,
/// so it is refreshed in the first frame and then only in frames in which some key has changed.
class StoreDisplay : public Component {
public:
    void onUpdate() override;

protected:
    virtual void refresh() = 0;

private:
    std::optional<std::uint64_t> revisionShown_;
};

} // namespace chaman
