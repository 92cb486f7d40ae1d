#pragma once

#include <string>

namespace chaman {

/// Where the menu's links lead. The builders take them as they are; a test may point them elsewhere.
struct LinkSettings {
    std::string package = "ir.chaman.football";
    /// An older package of the game, whose page still gathers ratings.
    std::string olderPackage = "ir.chaman.soccer";
    /// A store page of an app: the package is appended.
    std::string storePage = "https://play.google.com/store/apps/details?id=";
    std::string makerPage = "https://play.google.com/store/apps/dev?id=chaman.games";
    /// Opens the store app itself on the comment page: the package is appended.
    std::string commentLink = "market://details?id=";
    /// The second store's details page in its app, reached with an edit intent: the package is appended.
    std::string secondStoreLink = "bazaar://details?id=";
    std::string secondStoreApp = "com.farsitel.bazaar";
    std::string instagram = "https://www.instagram.com/chaman.football";
    std::string youtube = "https://www.youtube.com/@chaman.football";
};

/// What the advert provider knows this game by.
struct AdvertSettings {
    std::string applicationKey = "chaman-football";
    std::string menuBreakZone = "break-menu";   ///< Interstitials of the menu's own breaks.
    std::string matchBreakZone = "break-match"; ///< Interstitials after a match or a practice.
    std::string gemVideoZone = "video-gems";
    std::string continueVideoZone = "video-continue";
};

} // namespace chaman
