#include "presentation/commentary_triggers.h"

#include "platform/audio/audio.h"
#include "platform/physics/collider.h"

namespace chaman {

namespace {

/// The first twenty; a set that is shorter is shown or hidden as far as it goes.
void setFirst(const Objects& set, bool shown) {
    for (std::size_t i = 0; i < set.size() && i < static_cast<std::size_t>(exchangeSetSize); ++i) {
        setShown(set[i], shown);
    }
}

} // namespace

void ExchangeTriggerSound::onTriggerEnter(Collider& other) {
    exchange(other, true);
}

void ExchangeTriggerSound::onTriggerExit(Collider& other) {
    exchange(other, false);
}

void ExchangeTriggerSound::exchange(Collider& other, bool shooting) {
    if (!other.object().hasTag(tag_)) {
        return;
    }
    // The shoot set comes second, so an object in both sets follows it.
    setFirst(pass_, !shooting);
    setFirst(shoot_, shooting);
}

void ReporterClip::onTriggerEnter(Collider& other) {
    say(other, When::entering);
}

void ReporterClip::onTriggerExit(Collider& other) {
    say(other, When::leaving);
}

void ReporterClip::say(Collider& other, When now) {
    if (now != when_ || !other.object().hasTag(tag_)) {
        return;
    }
    audio().playOnce(click_);
}

} // namespace chaman
