/*
 * Requests adverts, keeps the offered one and pays for videos watched to the end. Request
 * registers callbacks, the available callback stores the advert in the game's state through
 * offered(), and Show hands that stored advert to the provider, so a Show needs an earlier offer.
 * For a rewarded video the result arrives through the listener set in onCreate, separately from
 * the closed callback; rewardedThisShow_ links the two.
 */
#include "shell/adverts.h"

#include "platform/scene/game.h"
#include "platform/scene/log.h"
#include "platform/store/store.h"
#include "shared/click.h"
#include "shared/counters.h"
#include "shared/scene_names.h"
#include "shared/slide.h"

namespace chaman {

namespace {

std::string yesNo(bool flag) {
    return flag ? "True" : "False";
}

} // namespace

void AdStartup::onCreate() {
    game().adverts().initialise(settings_.applicationKey);
}

void AdStartup::ChangeScenes(std::string_view name) {
    game().requestScene(name);
}

void Interstitial::Request() {
    game().adverts().request(*this, settings_.zone, true, loggingCallbacks());
}

void Interstitial::Show() {
    // Before the first offer this is empty and Show does nothing.
    if (const std::optional<Advert>& advert = offered()) {
        game().adverts().show(*advert, {});
    }
}

AdvertCallbacks Interstitial::loggingCallbacks() {
    // The provider never calls back a component that is gone, so `this` is safe here.
    return {
        .available =
            [this](const Advert& advert) {
                log().write("on Ad Available");
                offered() = advert;
            },
        .noAdvert = [this](const std::string&) { log().write("no Ad Available"); },
        .error = [this](const AdvertError& error) { log().write(error.message); },
        .noNetwork = [this](const std::string&) { log().write("no Network"); },
        .expiring = [this](const Advert&) { log().write("expiring"); },
        .opened = [this](const Advert&) { log().write("open"); },
        .closed = [this](const Advert&) { log().write("close"); },
    };
}

std::optional<Advert>& BannerAni::offered() {
    return game().state<OfferedAdverts>().breakMenu;
}

std::optional<Advert>& BannerAni1::offered() {
    return game().state<OfferedAdverts>().breakMatch;
}

void RewardedVideo::onCreate() {
    game().adverts().setRewardListener(*this, [this](const AdvertResult& result) { finished(result); });
}

void RewardedVideo::Request() {
    playClick(game());
    AdvertCallbacks callbacks = loggingCallbacks();
    // Replaces the logging callback as a whole, so it has to write the log line and store the
    // advert itself before it opens the panel. The answers not replaced here are still only
    // logged.
    callbacks.available = [this](const Advert& advert) {
        log().write("on Ad Available");
        offered() = advert;
        openPanel(panels_.loading);
    };
    callbacks.closed = [this](const Advert&) {
        log().write("close");
        closed();
    };
    game().adverts().request(*this, zone(), true, std::move(callbacks));
}

void RewardedVideo::Show() {
    // Cleared before the advert starts; otherwise the reward of an earlier show would keep the
    // incomplete panel shut when this one is broken off.
    rewardedThisShow_ = false;
    Interstitial::Show();
}

void RewardedVideo::RewardLoadingClose() {
    closePanel(panels_.loading);
    playClick(game());
}

void RewardedVideo::NoInternetClose() {
    closePanel(panels_.noInternet);
    playClick(game());
}

void RewardedVideo::NoCompleteVideoClose() {
    closePanel(panels_.incomplete);
    playClick(game());
}

void RewardedVideo::closed() {
    // If the reward was reported first, the flag is set and nothing opens. If the close comes
    // first, the panel opens here and finished closes it again.
    if (!rewardedThisShow_) {
        openPanel(panels_.incomplete);
    }
}

void RewardedVideo::finished(const AdvertResult& result) {
    log().write("adId:" + result.advert.id + ", zoneId:" + result.advert.zone +
                ", completed:" + yesNo(result.completed) + ", rewarded:" + yesNo(result.rewarded));
    // The provider has one listener for every advert: a break's advert, seen to its end, is no video of ours.
    if (!result.completed || !result.rewarded || result.advert.zone != zone()) {
        return;
    }
    rewardedThisShow_ = true;
    payReward();
    openPanel(panels_.reward);
    // The close may have come first.
    closePanel(panels_.incomplete);
}

void filmjayeze::RewardPanelClose() {
    closePanel(panels().reward);
    playClick(game());
}

std::optional<Advert>& filmjayeze::offered() {
    return game().state<OfferedAdverts>().gemVideo;
}

void filmjayeze::payReward() {
    // Taken afresh and stored at once: the player may leave before collecting, and a purchase since the last load
    // must not be undone.
    StoredCounter& gems = game().state<WalletCounters>().gems;
    // load replaces the count in memory, so gems added there but not saved are dropped. With 30
    // stored, the three calls leave 50 in memory and in the store, if the counter's most allows
    // it.
    gems.load(store());
    gems.add(gemsPaid);
    gems.save(store());
}

void filmjayeze1::RewardPanelClose() {
    // The continue is given by this scene change: the class keeps the empty payReward, so nothing
    // is stored when the video ends.
    game().requestScene(scene_name::continuedMatch);
    playClick(game());
}

std::optional<Advert>& filmjayeze1::offered() {
    return game().state<OfferedAdverts>().continueVideo;
}

} // namespace chaman
