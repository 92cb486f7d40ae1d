/*
 * Draws the shop's pictures and compares them pixel by pixel, so that no two tiles of a category
 * can be mistaken for each other. allPictures walks the catalogue for both the comparison and the
 * sheet, so a new category enters both by itself. The textures of balls and boots are compared
 * apart from the tiles, by pattern alone, through brightShape. The test of prestige draws nothing
 * and only ties it to price.
 */
#include "art/cosmetics_art.h"
#include "art/cosmetics_pictures.h"
#include "art/theme.h"
#include "platform/graphics/offscreen_painter.h"
#include "platform/graphics/raster.h"
#include "support/look_alike.h"
#include "support/test_game.h"
#include "svg_rules.h"

#include <filesystem>
#include <set>

namespace chaman::art {
namespace {

using testing::IsEmpty;

// The name is for failure messages; whether pictures are distinct is judged by the picture's own
// key.
struct Named {
    std::string name;
    Picture picture;
};

/// Every picture of a category, its default first; the positions form a category of their own. The clubs, which
/// wear the team lists' crests, have only the one of no club.
std::vector<std::vector<Named>> allPictures() {
    std::vector<std::vector<Named>> families;
    for (const CategoryRow& row : catalogue) {
        auto& family = families.emplace_back();
        // Item 0 is the default, so the loop includes last: a row of n items gives n + 1 pictures,
        // and the team row gives one.
        const int last = row.category == Category::team ? 0 : row.size();
        for (int item = 0; item <= last; ++item) {
            family.push_back({row.ownershipKey(item), itemPicture(row.category, item)});
        }
    }
    auto& positions = families.emplace_back();
    // Positions count from 1 and have no default, so this family holds exactly positionCount
    // pictures.
    for (int position = 1; position <= positionCount; ++position) {
        positions.push_back({"position" + std::to_string(position), positionPicture(position)});
    }
    return families;
}

TEST(CosmeticPictures, AreDrawableAndNoTwoOfACategoryAlike) {
    constexpr glm::ivec2 small{64, 64};
    // One set serves all families, so a key must be unique across categories too, not only within
    // its own.
    std::set<std::string> keys;
    for (const auto& family : allPictures()) {
        std::vector<Pixels> drawn;
        for (const Named& named : family) {
            const std::string svg = named.picture.read();
            EXPECT_THAT(undrawable(svg), IsEmpty()) << named.name;
            EXPECT_TRUE(keys.insert(named.picture.key()).second) << named.name;
            drawn.push_back(rasterise(svg, small));
            // The test stops here on a wrong size, so that the comparison below gets drawings of
            // one size only.
            ASSERT_EQ(drawn.back().size, small) << named.name;
        }
        // Takes each pair once: five pictures give ten comparisons.
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            for (std::size_t j = i + 1; j < drawn.size(); ++j) {
                EXPECT_GT(plainDifference(drawn[i], drawn[j]), plainlyDifferent)
                    << family[i].name << " and " << family[j].name << " look alike";
            }
        }
    }
    // The sum is 92 and is kept by hand, so adding or removing an item or a position fails here
    // until it is adjusted.
    EXPECT_EQ(keys.size(), 86U - 16U + 12U + 10U);
}

TEST(CosmeticPictures, TheDearestOfEachCategoryLooksIt) {
    for (const CategoryRow& row : catalogue) {
        EXPECT_EQ(prestigeOf(row.category, 0), 0) << row.key;
        int dearest = 1;
        for (int item = 1; item <= row.size(); ++item) {
            // The strict comparison keeps the earlier of two equally dear items, and that one must
            // then have the prestige of 3.
            if (priceOf(row.category, item) > priceOf(row.category, dearest)) {
                dearest = item;
            }
            EXPECT_GE(prestigeOf(row.category, item), 1);
        }
        EXPECT_EQ(prestigeOf(row.category, dearest), 3) << row.key;
    }
    EXPECT_EQ(prestigeOf(Category::ball, 1), 1) << "7,000 is the cheapest ball";
}

/// Which pixels stand out brighter than the picture's own mean: its pattern whatever its colours.
std::vector<bool> brightShape(const Pixels& drawn) {
    // Four values to a pixel; the fourth, alpha, plays no part in its brightness.
    const std::size_t count = drawn.rgba.size() / 4;
    std::vector<float> light(count);
    float mean = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // The weights add up to 1, so brightness stays on the scale of the channels: 200, 100, 50
        // gives 60 + 59 + 5.5 = 124.5.
        light[i] = drawn.rgba[4 * i] * 0.3F + drawn.rgba[4 * i + 1] * 0.59F + drawn.rgba[4 * i + 2] * 0.11F;
        mean += light[i] / static_cast<float>(count);
    }
    std::vector<bool> shape(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The threshold moves with the picture: lights of 10, 10, 40 have the mean 20 and give the
        // same shape as 100, 100, 130 with the mean 110.
        shape[i] = light[i] > mean;
    }
    return shape;
}

TEST(CosmeticPictures, NoTwoWornBallsOrBootsShareAPatternInOtherColours) {
    constexpr glm::ivec2 small{128, 64};
    for (const auto& [category, texture] : {std::pair{Category::ball, &cosmetic_art::ballTexture},
                                            std::pair{Category::shoe, &cosmetic_art::bootTexture}}) {
        std::vector<std::vector<bool>> shapes;
        // Starts at 0, so the default is held against the ones for sale as well.
        for (int item = 0; item <= rowOf(category).size(); ++item) {
            shapes.push_back(brightShape(rasterise(texture(item), small)));
        }
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            for (std::size_t j = i + 1; j < shapes.size(); ++j) {
                int differing = 0;
                for (std::size_t p = 0; p < shapes[i].size(); ++p) {
                    // A bool adds as 0 or 1, so this counts the pixels that are bright in one
                    // picture and dark in the other. Of the 8,192 pixels at least 1,229 must
                    // differ to exceed 0.15.
                    differing += shapes[i][p] != shapes[j][p];
                }
                EXPECT_GT(static_cast<float>(differing) / static_cast<float>(shapes[i].size()), 0.15F)
                    << rowOf(category).key << " " << i << " and " << j << " differ only in colour";
            }
        }
    }
}

/// Every tile on one sheet, a row a category, into build/screenshots for a person to look at.
TEST(CosmeticPictures, CanBeDrawnOnOneSheet) {
    std::unique_ptr<OffscreenPainter> painter;
    try {
        // Where no offscreen painter can be made, the constructor throws and the test is skipped
        // instead of failing.
        painter = std::make_unique<OffscreenPainter>(1280, 720);
    } catch (const std::runtime_error& error) {
        GTEST_SKIP() << "cannot draw here: " << error.what();
    }
    TestGame game;
    Object& screen = game.scene()->screen();
    art::plate(screen, ui::fill(), palette::lapis, 0);
    constexpr float cell = 52;
    const auto families = allPictures();
    for (std::size_t row = 0; row < families.size(); ++row) {
        for (std::size_t column = 0; column < families[row].size(); ++column) {
            // Tiles stand 56 units apart, the cell and a gap of 4: column 3 of row 2 starts at
            // 176, 120.
            const ui::Box box = ui::topLeft(8 + static_cast<float>(column) * (cell + 4),
                                            8 + static_cast<float>(row) * (cell + 4), {cell, cell});
            art::plate(screen, box, palette::azure, 8);
            art::image(screen, box, families[row][column].picture);
        }
    }
    game.runFrame();
    const std::filesystem::path folder = std::filesystem::current_path() / "screenshots";
    std::filesystem::create_directories(folder);
    painter->shoot(*game.scene(), folder / "cosmetic_tiles.png");
    // The only automatic check of the sheet. file_size throws if the file was not written.
    EXPECT_GT(std::filesystem::file_size(folder / "cosmetic_tiles.png"), 10'000U);
}

} // namespace
} // namespace chaman::art
