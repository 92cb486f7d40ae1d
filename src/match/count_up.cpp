/*
 * Adds a fixed step every frame and writes the total, cut to a whole number, into the text if
 * there is one.
 */
#include "match/count_up.h"

#include <fmt/format.h>

namespace chaman {

std::string CountUp::format(int value) {
    constexpr int hundred = 100;
    // Splitting off the sign keeps the remainder positive: -1234 becomes "-12:34".
    const int whole = value < 0 ? -value : value;
    return fmt::format("{}{:02}:{:02}", value < 0 ? "-" : "", whole / hundred, whole % hundred);
}

void CountUp::onStart() {
    currentTime_ = statrtingTime_;
}

void CountUp::onUpdate() {
    currentTime_ += perFrame;
    if (Text* text = countcownText.get()) {
        text->setText(format(static_cast<int>(currentTime_)));
    }
}

} // namespace chaman
