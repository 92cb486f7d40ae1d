#pragma once

#include "platform/adverts/adverts.h"
#include "platform/scene/component.h"
#include "platform/ui/slide_panel.h"
#include "shared/links.h"

#include <optional>

namespace chaman {

/// Starts the advert provider, and changes scene by name for the buttons that pass one.
class AdStartup : public Component {
public:
    struct Settings {
        std::string applicationKey = AdvertSettings{}.applicationKey;
    };

    AdStartup() = default;
    explicit AdStartup(Settings settings) : settings_(std::move(settings)) {}

    /// A builder may fill these in before the scene starts.
    Settings& settings() { return settings_; }

    void onCreate() override;
    void ChangeScenes(std::string_view name);

private:
    Settings settings_;
};

/// The last advert that the provider offered to a class of advert components. It outlives scenes and is never
/// cleared, so a second Show passes the same advert again.
struct OfferedAdverts {
    std::optional<Advert> breakMenu;     ///< BannerAni
    std::optional<Advert> breakMatch;    ///< BannerAni1
    std::optional<Advert> gemVideo;      ///< filmjayeze
    std::optional<Advert> continueVideo; ///< filmjayeze1
};

/// Asks for an advert of its zone and shows it; what the provider answers is only written to the log.
/// Its requests end with it.
class Interstitial : public Component {
public:
    struct Settings {
        std::string zone;
    };

    Interstitial() = default;
    explicit Interstitial(Settings settings) : settings_(std::move(settings)) {}

    /// A builder may fill these in before the scene starts.
    Settings& settings() { return settings_; }

    /// Silent, as is Show.
    void Request();
    void Show();

protected:
    virtual std::optional<Advert>& offered() = 0;
    AdvertCallbacks loggingCallbacks();

    const std::string& zone() const { return settings_.zone; }

private:
    Settings settings_;
};

/// The interstitial of the menu's breaks.
class BannerAni : public Interstitial {
public:
    BannerAni() : Interstitial({AdvertSettings{}.menuBreakZone}) {}
    using Interstitial::Interstitial;

protected:
    std::optional<Advert>& offered() override;
};

/// The interstitial after a match or a practice.
class BannerAni1 : public Interstitial {
public:
    BannerAni1() : Interstitial({AdvertSettings{}.matchBreakZone}) {}
    using Interstitial::Interstitial;

protected:
    std::optional<Advert>& offered() override;
};

/// A video that pays when watched to its end. It holds the provider's one reward listener while it lives.
/// A rewarded video ends with its reward panel open and its incomplete-video panel closed, whichever the provider
/// reports first.
class RewardedVideo : public Interstitial {
public:
    struct Panels {
        Ref<ui::SlidePanel> reward;
        Ref<ui::SlidePanel> loading; ///< Opens when an advert is ready.
        Ref<ui::SlidePanel> noInternet;
        Ref<ui::SlidePanel> incomplete;
    };

    RewardedVideo(Settings settings, Panels panels) : Interstitial(std::move(settings)), panels_(std::move(panels)) {}

    void onCreate() override;

    /// Clicks first.
    void Request();
    void Show();
    void RewardLoadingClose();
    void NoInternetClose();
    void NoCompleteVideoClose();
    virtual void RewardPanelClose() = 0;

    /// A builder may fill these in before the scene starts.
    Panels& panels() { return panels_; }

protected:
    virtual void payReward() {}

private:
    void finished(const AdvertResult& result);
    void closed();

    Panels panels_;
    bool rewardedThisShow_ = false;
};

/// The menu's video that pays twenty gems, stored in the frame of the reward.
class filmjayeze : public RewardedVideo {
public:
    static constexpr int gemsPaid = 20;

    filmjayeze() : filmjayeze(Panels{}) {}
    explicit filmjayeze(Panels panels) : RewardedVideo({AdvertSettings{}.gemVideoZone}, std::move(panels)) {}

    void RewardPanelClose() override;

protected:
    std::optional<Advert>& offered() override;
    void payReward() override;
};

/// The match's video that pays a continue: its reward panel's button goes to the continued match.
class filmjayeze1 : public RewardedVideo {
public:
    filmjayeze1() : filmjayeze1(Panels{}) {}
    explicit filmjayeze1(Panels panels) : RewardedVideo({AdvertSettings{}.continueVideoZone}, std::move(panels)) {}

    void RewardPanelClose() override;

protected:
    std::optional<Advert>& offered() override;
};

} // namespace chaman
