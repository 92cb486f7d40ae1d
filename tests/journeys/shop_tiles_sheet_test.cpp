#include "art/cosmetics_pictures.h"
#include "art/palette.h"
#include "art/theme.h"
#include "platform/graphics/offscreen_painter.h"
#include "platform/graphics/raster.h"
#include "scenes/menu/competition_pages.h"
#include "shared/teams.h"
#include "support/look_alike.h"
#include "support/test_game.h"

#include <filesystem>

namespace chaman {
namespace {

/// What the shop shows on each tile of a tab, its free default first: a club item wears the crest of the team lists.
std::vector<Picture> tilesOf(const CategoryRow& row) {
    std::vector<Picture> tiles;
    for (int item = 0; item <= row.size(); ++item) {
        tiles.push_back(row.category == Category::team && item > 0 ? menu::teamBadge(DomesticClubNames, item)
                                                                   : art::itemPicture(row.category, item));
    }
    return tiles;
}

// The other kinds' tiles are compared where they are drawn; the crests come from the team lists, known only here.
TEST(ShopTiles, NoTwoClubsLookAlike) {
    const std::vector<Picture> clubs = tilesOf(rowOf(Category::team));
    std::vector<Pixels> drawn;
    drawn.reserve(clubs.size());
    for (const Picture& club : clubs) {
        drawn.push_back(rasterise(club.read(), {64, 64}));
    }
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            ASSERT_EQ(drawn[i].size, drawn[j].size);
            EXPECT_GT(plainDifference(drawn[i], drawn[j]), 0.05F) << "clubs " << i << " and " << j << " look alike";
        }
    }
}

/// Every tile of the shop on one sheet, a row a tab, into build/screenshots for a person to look at.
TEST(ShopTiles, CanBeDrawnOnOneSheet) {
    std::unique_ptr<OffscreenPainter> painter;
    try {
        painter = std::make_unique<OffscreenPainter>(1280, 720);
    } catch (const std::runtime_error& error) {
        GTEST_SKIP() << "cannot draw here: " << error.what();
    }
    std::vector<std::vector<Picture>> rows;
    rows.reserve(catalogue.size() + 1);
    for (const CategoryRow& row : catalogue) {
        rows.push_back(tilesOf(row));
    }
    auto& positions = rows.emplace_back();
    for (int position = 1; position <= positionCount; ++position) {
        positions.push_back(art::positionPicture(position));
    }
    TestGame game;
    Object& screen = game.scene()->screen();
    art::plate(screen, ui::fill(), art::palette::lapis, 0);
    constexpr float cell = 48; // Thirteen rows fit the page.
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            const ui::Box box = ui::topLeft(8 + static_cast<float>(column) * (cell + 4),
                                            8 + static_cast<float>(row) * (cell + 4), {cell, cell});
            art::plate(screen, box, art::palette::azure, 8);
            art::image(screen, box, rows[row][column]);
        }
    }
    game.runFrame();
    const std::filesystem::path folder = std::filesystem::current_path() / "screenshots";
    std::filesystem::create_directories(folder);
    painter->shoot(*game.scene(), folder / "shop_tiles.png");
    EXPECT_GT(std::filesystem::file_size(folder / "shop_tiles.png"), 10'000U);
}

} // namespace
} // namespace chaman
