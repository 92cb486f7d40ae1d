#pragma once

#include "platform/graphics/picture.h"
#include "platform/scene/object.h"

#include <vector>

namespace chaman {

/// The kick-off countdown sign: three numbers, each growing from a small scale, then it removes itself.
/// Its pace follows the match's start delay, a twelfth of it a number.
class CounterController : public Component {
public:
    std::vector<Picture> number;

    static constexpr Vec3 startingScale{2, 2.65F, 0.001F};
    static constexpr Vec3 targetScale{3, 4, 0.001F};

    void onCreate() override;
    void onUpdate() override;

private:
    void show(std::size_t index);
    Sequence countdown();
    Sequence grow();

    bool runOnce_ = false;
};

} // namespace chaman
