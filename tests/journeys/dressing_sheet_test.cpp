/*
 * Draws every team's emblem and kits, first as a check that each emblem is solid in its middle,
 * then as a page saved for a person to look at. Both tests walk teamKits() and get the emblem from
 * emblemOf, which takes a flag for a nation and a crest in the home colours for any other team.
 * For the page, swatch turns a kit into a small SVG shirt and shorts, used for the home, change
 * and keeper's kits. The page test skips itself where no painter can be made.
 */
#include "art/crests.h"
#include "art/flags.h"
#include "art/svg.h"
#include "kits/team_kits.h"
#include "platform/graphics/offscreen_painter.h"
#include "platform/graphics/raster.h"
#include "platform/ui/frame.h"
#include "platform/ui/graphics.h"
#include "shared/teams.h"
#include "support/test_game.h"

#include <fmt/format.h>

#include <filesystem>

namespace chaman {
namespace {

// Only the two friendly lists are searched, so a nation missing from both would be given a club's
// crest.
bool isNation(std::string_view team) {
    for (const TeamList* list : {&FriendlyNationNames, &AsianFriendlyNationNames}) {
        for (const Team& each : list->teams) {
            if (each.id == team) {
                return true;
            }
        }
    }
    return false;
}

Picture emblemOf(const TeamKit& row) {
    return isNation(row.team) ? art::flagPicture(row.team)
                              : art::crestPicture(row.team, row.home.shirt, row.home.second);
}

/// A flat shirt and shorts in the kit's colours and pattern, for the sheet.
Picture swatch(const Kit& kit) {
    const std::string shirt = art::svg::hex(kit.shirt);
    const std::string second = art::svg::hex(kit.second);
    std::string pattern;
    // A plain kit leaves the pattern empty, which adds nothing to the drawing.
    switch (kit.pattern) {
    case KitPattern::stripes:
        pattern = fmt::format(R"(<rect x="38" y="10" width="10" height="60" fill="{0}"/>)"
                              R"(<rect x="58" y="10" width="10" height="60" fill="{0}"/>)",
                              second);
        break;
    case KitPattern::hoops:
        pattern = fmt::format(R"(<rect x="20" y="28" width="60" height="10" fill="{0}"/>)"
                              R"(<rect x="20" y="50" width="60" height="10" fill="{0}"/>)",
                              second);
        break;
    case KitPattern::halves:
        pattern = fmt::format(R"(<rect x="50" y="10" width="30" height="60" fill="{}"/>)", second);
        break;
    case KitPattern::sash:
        pattern = fmt::format(R"(<path d="M24 14 L36 10 L80 62 L74 70 Z" fill="{}"/>)", second);
        break;
    case KitPattern::plain:
        break;
    }
    // Later shapes cover earlier ones: the pattern lies on the shirt, and the outline comes last
    // to stay whole.
    std::string body =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                    R"(<path d="M20 10 L38 4 L62 4 L80 10 L96 30 L82 40 L80 70 L20 70 L18 40 L4 30 Z" fill="{0}"/>)"
                    "{1}"
                    R"(<path d="M38 4 L50 14 L62 4" fill="none" stroke="{2}" stroke-width="4"/>)"
                    R"(<rect x="22" y="70" width="56" height="22" fill="{3}"/>)"
                    R"(<path d="M20 10 L38 4 L62 4 L80 10 L96 30 L82 40 L80 70 L20 70 L18 40 L4 30 Z" fill="none" )"
                    R"(stroke="#0B1F3A" stroke-width="2"/></svg>)",
                    shirt, pattern, second, art::svg::hex(kit.shorts));
    // The name holds all that changes the drawing, three colours and the pattern, so different
    // kits get different names. The lambda copies the body because it may run after this function
    // returns.
    return Picture::svg("swatch/" + shirt + second + art::svg::hex(kit.shorts) +
                            std::to_string(static_cast<int>(kit.pattern)),
                        [body] { return body; });
}

TEST(DressingSheet, EveryCrestAndFlagCanBeDrawn) {
    for (const TeamKit& row : teamKits()) {
        const Picture emblem = emblemOf(row);
        ASSERT_TRUE(emblem) << row.team;
        const Pixels pixels = rasterise(emblem.read(), {64, 64});
        ASSERT_GT(pixels.size.x, 0) << row.team;
        // Four bytes make a pixel, with opacity last. At 64 by 64 the middle is pixel 32 * 64 + 32
        // = 2080, so its opacity is byte 8323.
        const std::size_t middle = 4 * static_cast<std::size_t>(pixels.size.y / 2 * pixels.size.x + pixels.size.x / 2);
        EXPECT_EQ(pixels.rgba[middle + 3], 255) << row.team << " is not solid in the middle";
    }
}

/// Every team's emblem, home kit, change kit and keeper's kit on one page, into build/screenshots, for a person to
/// look at.
TEST(DressingSheet, CanBeDrawn) {
    std::unique_ptr<OffscreenPainter> painter;
    // Only making the painter is guarded; a later failure to draw fails the test.
    try {
        painter = std::make_unique<OffscreenPainter>(1920, 1080);
    } catch (const std::runtime_error& error) {
        GTEST_SKIP() << "cannot draw here: " << error.what();
    }
    TestGame game;
    Object& screen = game.scene()->screen();
    ui::addFrame(screen).add<ui::Plate>(ui::Plate::Settings{.color = Color::hex(0x14407A)});
    constexpr int columns = 9;
    constexpr float cellWidth = 1280.0F / columns;
    // Nine columns and eleven rows hold 99 teams; further ones would fall below the page.
    constexpr float cellHeight = 720.0F / 11;
    const auto teams = teamKits();
    for (std::size_t i = 0; i < teams.size(); ++i) {
        const float x = cellWidth * static_cast<float>(i % columns);
        const std::size_t row = i / columns;
        const float y = cellHeight * static_cast<float>(row);
        const Kit& home = teams[i].home;
        const std::array pictures{emblemOf(teams[i]), swatch(home), swatch(changeKit(home)), swatch(keeperKit(home))};
        for (std::size_t p = 0; p < pictures.size(); ++p) {
            const float width = p == 0 ? 40 : 30;
            // The pictures start 4, 48, 79 and 110 from the cell's left, so the last ends at 140
            // of about 142.
            const float left = x + 4 + (p == 0 ? 0 : 44 + 31 * static_cast<float>(p - 1));
            ui::addFrame(screen, ui::topLeft(left, y + 8, {width, width})).add<ui::Image>(pictures[p]);
        }
    }
    game.runFrame();
    const std::filesystem::path folder = std::filesystem::current_path() / "screenshots";
    std::filesystem::create_directories(folder);
    painter->shoot(*game.scene(), folder / "kits_and_crests.png");
    // The size is a rough sign that the page is not blank.
    EXPECT_GT(std::filesystem::file_size(folder / "kits_and_crests.png"), 50'000U);
}

} // namespace
} // namespace chaman
