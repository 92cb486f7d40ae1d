#pragma once

#include "platform/scene/object.h"
#include "platform/text/text.h"

#include <string>

namespace chaman {

/// A text that counts up by two a frame, shown as "00:00".
class CountUp : public Component {
public:
    Ref<Text> countcownText;

    /// At least four digits with a colon before the last two: 1234 is "12:34".
    static std::string format(int value);

    float currentTime() const { return currentTime_; }

    void onStart() override;
    void onUpdate() override;

    static constexpr float perFrame = 2;

private:
    float currentTime_ = 0;
    float statrtingTime_ = 0;
};

} // namespace chaman
