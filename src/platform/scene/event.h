#pragma once

#include "platform/scene/ref.h"

#include <functional>
#include <vector>

namespace chaman {

/// Handlers that run in the order in which they subscribed. Each ends with its owner, so nobody has to unsubscribe.
template <class... Args> class Event {
public:
    void subscribe(const Tracked& owner, std::function<void(Args...)> handler) {
        std::erase_if(subscribers_, [](const Subscriber& each) { return each.owner.expired(); });
        subscribers_.push_back({owner.lifetime(), std::move(handler)});
    }

    void raise(Args... args) const {
        // A copy, because a handler may subscribe another.
        for (const Subscriber& each : std::vector(subscribers_)) {
            if (!each.owner.expired()) {
                each.handler(args...);
            }
        }
    }

private:
    struct Subscriber {
        std::weak_ptr<const void> owner;
        std::function<void(Args...)> handler;
    };

    std::vector<Subscriber> subscribers_;
};

} // namespace chaman
