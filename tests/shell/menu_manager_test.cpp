/*
 * Drives the menu's components through their button handlers and store keys, then reads which
 * objects are shown. Most handlers write to the store and the next frame turns that into
 * visibility, so the tests run a frame between acting and looking; the statistics tabs switch at
 * once. Menu builds a page with the objects MenuManager needs and a known starting look. Sound and
 * NameTransfer need only a few objects and build their own scenes.
 */
#include "platform/audio/audio.h"
#include "platform/host/host.h"
#include "shell/menu_manager.h"
#include "shell/name_transfer.h"
#include "support/test_game.h"

namespace chaman {
namespace {

struct Menu {
    TestGame game;
    MenuManager::Settings objects;
    MenuManager* menu = nullptr;

    Menu() {
        Object& page = game.add("page");
        // Gives back a handle to the new child, so the test and the component look at the same
        // object.
        const auto make = [&page](bool shown) -> Ref<Object> { return page.addChild().setShown(shown); };
        for (auto& states : objects.packStates) {
            for (std::size_t i = 0; i < states.size(); ++i) {
                // The first of each group starts shown and the rest hidden. A test can then tell
                // an untouched group, at index 0, from a switched one.
                states[i] = make(i == 0);
            }
        }
        for (std::size_t i = 0; i < MenuManager::soundOptions; ++i) {
            objects.sounds[i] = make(i == 0);
            objects.soundTicks[i] = make(i == 0);
        }
        for (auto& pack : objects.packs) {
            pack = make(false);
        }
        for (std::size_t i = 0; i < competitionCount; ++i) {
            objects.statisticsPages[i] = make(i == 0);
            objects.statisticsTicks[i] = make(i == 0);
        }
        objects.instagramOffer = make(true);
        objects.youtubeOffer = make(true);
        // Comes last because the settings are handed over here and must already hold their
        // objects. The frame after it lets the component settle before a test acts.
        menu = &game.add("rules").add<MenuManager>(objects);
        game.runFrame();
    }

    // Gives the index of the one member shown, or -1 if there is none. A second shown member fails
    // the test, and the later index is returned.
    static int shownAt(const auto& group) {
        int index = -1;
        for (std::size_t i = 0; i < group.size(); ++i) {
            if (group[i]->shown()) {
                EXPECT_EQ(index, -1) << "two shown";
                index = static_cast<int>(i);
            }
        }
        return index;
    }
};

TEST(MenuManager, EachRevealHandlerShowsTheStateItWrites) {
    using enum MenuManager::Reveal;
    struct Case {
        int panel;
        MenuManager::Reveal reveal;
        int state, element;
    };
    Menu menu;
    // The stored state and the element shown are different numbers: on panel 3 ChangeCollect1P2
    // stores 6 and shows element 0, while on panel 2 ChangeCollect3P2 stores 4 and shows element
    // 4. Panels count from 1, so panel 3 uses the key ChangeAllPackPanel3 and packStates[2].
    for (const auto& [panel, reveal, state, element] : {Case{1, ChangeCollect2, 1, 1},
                                                        {3, ChangeCollect1P2, 6, 0},
                                                        {2, ChangeCollect3P2, 4, 4},
                                                        {4, ChangeCollect1, 1, 1}}) {
        menu.menu->PackPanelChange(panel, reveal);
        menu.game.runFrame();
        const std::string key = "ChangeAllPackPanel" + std::to_string(panel);
        EXPECT_EQ(menu.game.store().getInt(key), state);
        EXPECT_EQ(Menu::shownAt(menu.objects.packStates[static_cast<std::size_t>(panel - 1)]), element) << key;
        // The way back: panel and stored state together must lead to the same handler.
        EXPECT_EQ(MenuManager::revealTo(panel, state), reveal);
    }
}

TEST(MenuManager, APackPanelOpensByItsKeyAndItsCloseRetiresIt) {
    Menu menu;
    // Written straight to the store, as the panel opens by its key with no handler called. Panel 3
    // is packs[2].
    menu.game.store().setInt("PackPanel3", 1);
    menu.game.runFrame();
    EXPECT_TRUE(menu.objects.packs[2]->shown());
    EXPECT_EQ(Menu::shownAt(menu.objects.packStates[2]), 0) << "an unset reveal keeps the scene's look";
    menu.menu->ClosePackPanel(3);
    menu.game.runFrame();
    EXPECT_FALSE(menu.objects.packs[2]->shown());
}

TEST(MenuManager, TheMusicOptionsFollowTheirKeyAndIgnoreOtherValues) {
    Menu menu;
    // The order matters. Value 3 moves the choice to index 2, so when 0, which has no option,
    // leaves it at 2, that cannot be mistaken for the starting index 0. Value 2 then shows that a
    // valid choice still works afterwards.
    for (const auto& [value, shown] : {std::pair{4, 0}, {3, 2}, {0, 2}, {2, 1}}) {
        menu.game.store().setInt("MusicSound", value);
        menu.game.runFrame();
        EXPECT_EQ(Menu::shownAt(menu.objects.sounds), shown) << value;
        EXPECT_EQ(Menu::shownAt(menu.objects.soundTicks), shown) << value;
    }
}

TEST(MenuManager, AFollowOfferIsGoneForGoodOnceItsPanelCloses) {
    Menu menu;
    menu.menu->InstagramRewardPanel();
    menu.game.runFrame();
    // The offer goes on closing and not on opening, and the other offer must stay untouched.
    EXPECT_TRUE(menu.objects.instagramOffer->shown()) << "opening the panel retires nothing";
    menu.menu->InstagramRewardPanelClose();
    menu.game.runFrame();
    EXPECT_FALSE(menu.objects.instagramOffer->shown());
    EXPECT_TRUE(menu.objects.youtubeOffer->shown());
}

TEST(MenuManager, TabsShowOnePageAndTheLinksOpenWhereTheySay) {
    Menu menu;
    menu.menu->Analyze(Competition::league);
    // No frame is run first: Analyze() must switch page and tick within the call.
    EXPECT_EQ(Menu::shownAt(menu.objects.statisticsPages), 1);
    EXPECT_EQ(Menu::shownAt(menu.objects.statisticsTicks), 1);

    // This host notes links and the wish to quit without acting on them, so the test can call
    // Exit() and carry on.
    auto& host = dynamic_cast<RecordingHost&>(menu.game.host());
    const LinkSettings links;
    menu.menu->UpdateCheck();
    menu.menu->PrimaryStoreComment();
    menu.menu->SecondaryStoreComment();
    // ElementsAre checks order and number too, so each handler must open exactly one link, with
    // the package at its end.
    EXPECT_THAT(host.takeLinks(),
                testing::ElementsAre(links.storePage + links.package, links.commentLink + links.package,
                                     links.secondStoreLink + links.package));
    menu.menu->Exit();
    EXPECT_TRUE(host.quitRequested());
}

TEST(Sound, MutesTheWholeGameOnlyOnceSwitched) {
    TestGame game;
    Ref<Object> on = game.add("on");
    Ref<Object> off = game.add("off");
    // sound() is the call that mutes: it pauses the audio and hides the on icon. soundoff() lets
    // the audio play and hides the off icon.
    auto& sound = game.add("rules").add<Sound>({.onIcon = on, .offIcon = off});
    game.runFrame();
    EXPECT_FALSE(game.audio().paused());
    EXPECT_TRUE(on->shown() && off->shown()) << "never switched: the scene's look";
    sound.soundoff();
    game.runFrame();
    EXPECT_FALSE(game.audio().paused());
    EXPECT_FALSE(off->shown());
    sound.sound();
    game.runFrame();
    EXPECT_TRUE(game.audio().paused());
    EXPECT_FALSE(on->shown());
    // Unlike the first soundoff(), this one follows a mute and must lift it.
    sound.soundoff();
    game.runFrame();
    EXPECT_FALSE(game.audio().paused());
}

TEST(NameTransfer, KeepsWhatWasTypedAndClosesItsPanelForGood) {
    TestGame game;
    Object& page = game.add("panel");
    Ref<ui::Label> label = page.addChild().add<ui::Label>("", TextStyle{});
    Ref<ui::InputField> field = page.addChild().add<ui::InputField>(ui::InputField::Settings{});
    // The component sits on an object outside the panel, so hiding the panel does not hide its
    // owner.
    auto& names = game.add("rules").add<NameTransfer>({.nameLabel = label, .field = field, .panel = page});
    game.runFrame();
    field->type("سارا");
    // The typed name reaches both the store and the label through this call. Closing the panel is
    // a separate step.
    names.Create();
    game.runFrame();
    EXPECT_EQ(game.store().getString("user_name"), "سارا");
    EXPECT_EQ(label->text(), "سارا");
    EXPECT_TRUE(page.shown()) << "naming alone does not close the panel";
    names.CreatePanelClose();
    game.runFrame();
    EXPECT_FALSE(page.shown());
}

} // namespace
} // namespace chaman
