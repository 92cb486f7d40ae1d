/*
 * Answers advert requests from within the game by queuing reports and running them in update(), so
 * callers never hear back inside their own call. A request stores its callbacks under the zone;
 * show() starts the countdown, and close() ends it and queues the close and the result. Callbacks
 * are looked up when a report runs, not when it is queued, so a later request for the zone also
 * receives the reports still waiting.
 */
#include "platform/adverts/house_adverts.h"

#include "platform/scene/clock.h"

#include <utility>

namespace chaman {

void HouseAdverts::initialise(const std::string& /*applicationKey*/) {
    initialised_ = true;
}

void HouseAdverts::request(const Tracked& owner, const std::string& zone, bool /*cached*/, AdvertCallbacks callbacks) {
    // An existing entry keeps its rewarding flag; owner and callbacks are replaced.
    Zone& entry = zones_[zone];
    entry.owner = owner.lifetime();
    entry.callbacks = std::move(callbacks);
    reports_.emplace_back([this, zone] { answer(zone); });
}

// Returns a copy, because a callback may request the same zone again and so replace the stored
// callbacks while one of them runs. A zone known from setRewarding alone has no owner and counts
// as expired.
AdvertCallbacks HouseAdverts::callbacksOf(const std::string& zone) {
    const auto found = zones_.find(zone);
    if (found == zones_.end() || found->second.owner.expired()) {
        return {};
    }
    return found->second.callbacks;
}

void HouseAdverts::answer(const std::string& zone) {
    const AdvertCallbacks callbacks = callbacksOf(zone);
    // The number goes up with each answer, even one that offers no advert.
    const Advert advert{"house-" + std::to_string(++advertsOffered_), zone};
    const auto tell = [](const auto& callback, const auto& argument) {
        if (callback) {
            callback(argument);
        }
    };
    // Checked when answering, so an initialise() after the request but before the next update() is
    // in time.
    switch (initialised_ ? answer_ : Answer::error) {
    case Answer::available:
        tell(callbacks.available, advert);
        break;
    case Answer::noAdvert:
        tell(callbacks.noAdvert, zone);
        break;
    case Answer::error:
        tell(callbacks.error,
             AdvertError{initialised_ ? "the house advert could not be shown" : "not initialised", zone});
        break;
    case Answer::noNetwork:
        tell(callbacks.noNetwork, zone);
        break;
    case Answer::expiring:
        tell(callbacks.expiring, advert);
        break;
    }
}

void HouseAdverts::show(const Advert& advert, ShowOptions /*options*/) {
    // One card at a time: a second show() is dropped without a report.
    if (showing_) {
        return;
    }
    showing_ = advert;
    framesLeft_ = cardSeconds * Clock::framesPerSecond;
    reports_.emplace_back([this, advert] {
        if (const AdvertCallbacks callbacks = callbacksOf(advert.zone); callbacks.opened) {
            callbacks.opened(advert);
        }
    });
}

void HouseAdverts::setRewardListener(const Tracked& owner, RewardListener listener) {
    listenerOwner_ = owner.lifetime();
    listener_ = std::move(listener);
}

float HouseAdverts::secondsLeft() const {
    return showing_ ? static_cast<float>(framesLeft_) / Clock::framesPerSecond : 0;
}

void HouseAdverts::close() {
    if (!showing_) {
        return;
    }
    // Emptied at once, so a second close() does nothing and a new advert may be shown straight
    // away.
    const Advert advert = *std::exchange(showing_, std::nullopt);
    const bool completed = framesLeft_ <= 0;
    const auto found = zones_.find(advert.zone);
    // A zone that was never requested or configured counts as rewarding.
    const bool rewarding = found == zones_.end() || found->second.rewarding;
    // Closed with one frame left, the advert is neither completed nor rewarded; at zero it is
    // completed, and rewarded if its zone allows.
    const AdvertResult result{advert, completed, completed && rewarding};
    const auto closed = [this, advert] {
        if (const AdvertCallbacks callbacks = callbacksOf(advert.zone); callbacks.closed) {
            callbacks.closed(advert);
        }
    };
    const auto rewarded = [this, result] { reportResult(result); };
    if (resultFirst_) {
        reports_.emplace_back(rewarded);
        reports_.emplace_back(closed);
    } else {
        reports_.emplace_back(closed);
        reports_.emplace_back(rewarded);
    }
}

void HouseAdverts::reportResult(const AdvertResult& result) {
    if (listener_ && !listenerOwner_.expired()) {
        listener_(result);
    }
}

// The countdown stops at zero and the card stays up until close(). The reports are moved out
// before they run, since a callback that queued another would otherwise grow the vector being
// walked.
void HouseAdverts::update() {
    if (showing_ && framesLeft_ > 0) {
        --framesLeft_;
    }
    // A callback may ask for more; those are answered in the next frame.
    for (const auto& report : std::exchange(reports_, {})) {
        report();
    }
}

} // namespace chaman
