#pragma once

#include "art/theme.h"
#include "shell/adverts.h"

// The rewarded video's four panels and the house advert's card, which the menu and the match scenes share.
namespace chaman::adverts {

/// What a video's panels say: the menu's pays gems, the match's a continue.
struct VideoWords {
    std::string_view offer;      ///< On the panel that opens once a video is ready.
    std::string_view earned;     ///< On the reward panel, above `prize`.
    std::string_view collect;    ///< The reward panel's button.
    std::string_view incomplete; ///< Why nothing was earned.
};

/// The four panels of `video`, under `layer`, given to its settings. `watch` runs between closing the loading
/// panel and showing the video, for the menu's SYNC. The reward panel's room for the prize is returned.
struct VideoPanels {
    art::Dialog reward;
    ui::Button& watch;
    ui::Button& collect;
};
VideoPanels addVideoPanels(Object& layer, RewardedVideo& video, const VideoWords& words, Action watch = {});

/// Covers the screen while the provider shows the house advert, with the seconds still to go, and
/// `advert.close`. Its rule stands on `rules`, which must always be active.
void addAdvertCard(Object& layer, Object& rules);

} // namespace chaman::adverts
