/*
 * Checks the icon folder from both directions: each name in a fixed list must have its file, and
 * each file found must be drawable, share one viewBox and, unless it is listed as coloured, have
 * only white in its hex colours.
 */
#include "platform/host/assets.h"
#include "svg_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace chaman::art {
namespace {

// A file that cannot be opened gives an empty text, which undrawable then reports as not a whole
// svg.
std::string read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// Those that keep colours of their own instead of being tinted.
const std::set<std::string> coloured{"coin", "gem", "token", "ball", "shoot"};

TEST(Icons, EveryOneThatTheScreensNeedIsThere) {
    // Kept by hand: an icon that a screen newly asks for is covered only once it is added here.
    const std::vector<std::string> needed{
        "back",   "coin",     "gem",      "token",      "play",        "pause",    "resume",     "restart",
        "home",   "menu",     "settings", "sound_on",   "sound_off",   "music",    "shop",       "bag",
        "cards",  "trophy",   "cup",      "ball",       "star",        "lock",     "tick",       "close",
        "video",  "camera",   "channel",  "exit",       "update",      "rate",     "statistics", "training",
        "eleven", "friendly", "league",   "arrow_left", "arrow_right", "arrow_up", "arrow_down", "jump",
        "shoot",  "whistle",  "info",     "user",       "gift",        "plus",     "shirt",
    };
    for (const std::string& name : needed) {
        EXPECT_TRUE(std::filesystem::is_regular_file(assetPath("icons/" + name + ".svg"))) << name;
    }
}

TEST(Icons, AreDrawableSquaresAndWhiteUnlessTheyHaveColoursOfTheirOwn) {
    // Finds hex values in double quotes, with the value itself in group 2. Other values, such as
    // none, are passed over.
    const std::regex colour(R"~((fill|stroke|stop-color)="(#[0-9A-Fa-f]{3,6})")~");
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(assetPath("icons"))) {
        const std::string name = entry.path().stem().string();
        const std::string svg = read(entry.path());
        SCOPED_TRACE(name);
        ++count;
        EXPECT_THAT(undrawable(svg), testing::IsEmpty());
        EXPECT_NE(svg.find(R"(viewBox="0 0 64 64")"), std::string::npos);
        if (coloured.contains(name)) {
            continue;
        }
        for (auto match = std::sregex_iterator(svg.begin(), svg.end(), colour); match != std::sregex_iterator();
             ++match) {
            // Compares the text as written, so the short form #FFF or lower case fails too.
            EXPECT_EQ((*match)[2].str(), "#FFFFFF") << (*match)[0].str();
        }
    }
    // An empty folder would otherwise pass without one check.
    EXPECT_GT(count, 0);
}

} // namespace
} // namespace chaman::art
