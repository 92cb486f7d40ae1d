#pragma once

#include "platform/scene/ref.h"

#include <functional>
#include <string>

namespace chaman {

struct Advert {
    std::string id;
    std::string zone;
};

struct AdvertError {
    std::string message;
    std::string zone;
};

struct AdvertResult {
    Advert advert;
    bool completed = false;
    bool rewarded = false;
};

/// Any of them may be left empty.
struct AdvertCallbacks {
    std::function<void(const Advert&)> available;
    std::function<void(const std::string& zone)> noAdvert;
    std::function<void(const AdvertError&)> error;
    std::function<void(const std::string& zone)> noNetwork;
    std::function<void(const Advert&)> expiring;
    std::function<void(const Advert&)> opened;
    std::function<void(const Advert&)> closed;
};

struct ShowOptions {
    bool backDisabled = false;
    bool immersive = false;
    bool rotationLocked = false;
    bool showDialog = false;
};

/// A provider of adverts. It answers later, from update(), and never calls back an owner that is gone.
class Adverts {
public:
    using RewardListener = std::function<void(const AdvertResult&)>;

    virtual ~Adverts() = default;

    virtual void initialise(const std::string& applicationKey) = 0;
    /// Replaces the callbacks of any earlier request for the zone.
    virtual void request(const Tracked& owner, const std::string& zone, bool cached, AdvertCallbacks callbacks) = 0;
    virtual void show(const Advert& advert, ShowOptions options) = 0;
    /// There is one listener; this replaces the last.
    virtual void setRewardListener(const Tracked& owner, RewardListener listener) = 0;

    /// Called at the start of each frame.
    virtual void update() = 0;
};

} // namespace chaman
