#pragma once

#include <string>

namespace chaman {

/// Where the menu's links lead. These are placeholders for a published game to fill in; the builders take them
/// as they are, and a test may point them elsewhere.
struct LinkSettings {
    std::string package = "com.example.chaman";
    /// An older package of the game, whose page still gathers ratings.
    std::string olderPackage = "com.example.chaman.classic";
    /// A store page of an app: the package is appended.
    std::string storePage = "https://store.example.com/apps/details?id=";
    std::string makerPage = "https://store.example.com/apps/developer?id=chaman.games";
    /// Opens the store app itself on the comment page: the package is appended.
    std::string commentLink = "examplestore://details?id=";
    /// The second store's details page in its app, reached with an edit intent: the package is appended.
    std::string secondStoreLink = "secondstore://details?id=";
    std::string secondStoreApp = "com.example.secondstore";
    std::string instagram = "https://photos.example.com/chaman.football";
    std::string youtube = "https://videos.example.com/@chaman.football";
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
