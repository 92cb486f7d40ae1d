/*
 * Adds up time on every step, set or not, and turns its sine into a height, keeping x and z.
 */
#include "art/card_hop.h"

#include "platform/scene/clock.h"
#include "platform/scene/object.h"

#include <cmath>

namespace chaman::art {

void CardHop::onAnimate() {
    time_ += clock().delta();
    const float lift = getBool("Jump") ? height * std::abs(std::sin(pi * time_ * hopsPerSecond)) : 0;
    object().setLocalPosition({object().localPosition().x, lift, object().localPosition().z});
}

} // namespace chaman::art
