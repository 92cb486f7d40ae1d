#pragma once

#include "platform/adverts/adverts.h"

#include <map>
#include <optional>
#include <vector>

namespace chaman {

/// The built-in provider. It needs no network: its advert is the game's own card, which counts down five seconds.
/// This class keeps the time; the scene draws the card while showing() and calls close().
class HouseAdverts : public Adverts {
public:
    static constexpr int cardSeconds = 5;

    /// How requests are answered. Anything but the first stands in for a real network's bad day.
    enum class Answer { available, noAdvert, error, noNetwork, expiring };

    void initialise(const std::string& applicationKey) override;
    void request(const Tracked& owner, const std::string& zone, bool cached, AdvertCallbacks callbacks) override;
    void show(const Advert& advert, ShowOptions options) override;
    void setRewardListener(const Tracked& owner, RewardListener listener) override;
    void update() override;

    bool showing() const { return showing_.has_value(); }
    /// The advert on the card, if one is.
    const std::optional<Advert>& shown() const { return showing_; }
    float secondsLeft() const;
    /// Before the countdown is over this reports the advert as not completed.
    void close();

    void answerWith(Answer answer) { answer_ = answer; }
    /// Networks differ in whether the result or the close comes first.
    void reportResultFirst(bool first) { resultFirst_ = first; }
    /// Whether completing the adverts of a zone earns a reward. It does unless told otherwise.
    void setRewarding(const std::string& zone, bool rewarding) { zones_[zone].rewarding = rewarding; }

private:
    struct Zone {
        std::weak_ptr<const void> owner;
        AdvertCallbacks callbacks;
        bool rewarding = true;
    };

    AdvertCallbacks callbacksOf(const std::string& zone);
    void answer(const std::string& zone);
    void reportResult(const AdvertResult& result);

    bool initialised_ = false;
    Answer answer_ = Answer::available;
    bool resultFirst_ = false;
    std::map<std::string, Zone> zones_;
    std::weak_ptr<const void> listenerOwner_;
    RewardListener listener_;
    std::vector<std::function<void()>> reports_;
    std::optional<Advert> showing_;
    int framesLeft_ = 0;
    int advertsOffered_ = 0;
};

} // namespace chaman
