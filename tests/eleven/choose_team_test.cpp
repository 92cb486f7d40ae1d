/*
 * Covers how a ChooseTeam picker settles on a side and where that side goes. The key, shields and
 * materials are set before the first frame, in which the picker takes the stored side or falls
 * back to a default. pick() then changes Selected and the highlight, and play() stores Selected
 * under the picker's key and leads to the match scene.
 */
#include "eleven/choose_team.h"

#include "platform/scene/game.h"
#include "platform/store/store.h"
#include "platform/ui/graphics.h"
#include "support/test_game.h"

namespace chaman {
namespace {

TEST(ChooseTeam, StartsOnBlueForTheHomeKeyAloneAndStoresThePickAtPlay) {
    TestGame game;
    std::vector<ChooseTeam*> pickers;
    // The lowercase key stands for any key that is not exactly Local: it starts on Green, as Visit
    // does.
    for (const std::string_view key : {"Local", "Visit", "local"}) {
        auto& picker = game.add("picker").add<ChooseTeam>();
        picker.localOrVisit = std::string(key);
        pickers.push_back(&picker);
    }
    game.runFrame();
    EXPECT_EQ(pickers[0]->Selected, "Blue");
    EXPECT_EQ(pickers[1]->Selected, "Green");
    EXPECT_EQ(pickers[2]->Selected, "Green") << "the key is compared exactly";
    for (ChooseTeam* picker : pickers) {
        picker->play();
    }
    EXPECT_EQ(game.store().getString("Local"), "Blue");
    EXPECT_EQ(game.store().getString("Visit"), "Green");
    // The match scene is in place only after this frame, while the stored sides are already
    // readable before it.
    game.runFrame();
    EXPECT_EQ(game.scene()->name(), "Football_match");
}

// A picker opened again starts on the side stored last, if one of its shields names it.
TEST(ChooseTeam, StartsOnTheSideStoredLastWhileAShieldNamesIt) {
    // Red is stored and has a shield, so it is kept. Gold is stored but no shield carries that
    // name, and an empty name matches none either, so both fall back to Blue, the default of the
    // Local key.
    for (const auto& [stored, starts] : {std::pair{"Red", "Red"}, std::pair{"Gold", "Blue"}, std::pair{"", "Blue"}}) {
        TestGame game;
        game.store().setString("Local", stored);
        auto& picker = game.add("picker").add<ChooseTeam>();
        picker.localOrVisit = "Local";
        for (const std::string_view name : {"Blue", "Red"}) {
            auto& shield = game.add(std::string(name)).add<ShieldMenu>();
            shield.nameTeam = std::string(name);
            picker.shields.emplace_back(shield);
        }
        game.runFrame();
        EXPECT_EQ(picker.Selected, starts) << "stored " << stored;
    }
}

TEST(ChooseTeam, PickingAShieldMovesTheHighlightToIt) {
    TestGame game;
    auto& picker = game.add("picker").add<ChooseTeam>();
    picker.localOrVisit = "Local";
    // The two colours have to differ, or the rim check could not tell the picked shield from the
    // rest.
    picker.selectMaterial = {.color = Color::hex(0xFFB81C)};
    picker.normalMaterial = {.color = transparent};
    for (const std::string_view name : {"Blue", "Red", "White"}) {
        Object& tile = game.add(std::string(name));
        auto& shield = tile.add<ShieldMenu>();
        shield.nameTeam = std::string(name);
        shield.rim = tile.add<ui::Plate>(ui::Plate::Settings{});
        picker.shields.emplace_back(shield);
    }
    game.runFrame();
    // Two picks in a row, because the second must also take the highlight off shield 1. Shield 0
    // is never picked: it is Blue, the side the picker starts on, and has to look normal after
    // both.
    for (const int picked : {1, 2}) {
        picker.pick(*picker.shields[static_cast<std::size_t>(picked)]);
        EXPECT_EQ(picker.Selected, picker.shields[static_cast<std::size_t>(picked)]->nameTeam);
        for (int i = 0; i < 3; ++i) {
            // Read with no frame in between, so pick() itself must have repainted all the rims.
            const Color rim = picker.shields[static_cast<std::size_t>(i)]->rim->look.borderColor;
            EXPECT_EQ(rim, i == picked ? picker.selectMaterial.color : picker.normalMaterial.color);
        }
    }
}

} // namespace
} // namespace chaman
