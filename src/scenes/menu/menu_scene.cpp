/*
 * Builds the whole menu in one pass. The rules come first, as components of a single object, and
 * pointers to them are kept in the scene's state; the pages and prompts are then added through one
 * context, wiring their buttons to those rules and putting their objects into the rules' settings.
 * Some steps read what earlier ones left behind, so the order of the calls matters. The top bars
 * gathered along the way go to their display last.
 */
#include "scenes/menu/menu_scene.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/scene.h"
#include "scenes/menu/competition_pages.h"
#include "scenes/menu/menu_context.h"
#include "scenes/menu/top_bar_display.h"

namespace chaman {

namespace {

using namespace menu;

MenuParts addRules(Object& rules) {
    MenuParts parts;
    parts.rules = &rules;
    parts.adStartup = &rules.add<AdStartup>();
    parts.coins = &rules.add<GameMoneyControlScript>();
    parts.gems = &rules.add<GameControlScript>();
    parts.cards = &rules.add<GameItemCardScript>();
    parts.levelPoints = &rules.add<GameLevUpControlScript>();
    parts.levelUpdates = &rules.add<GameLevUpUpdateControlScript>();
    parts.coinScript = &rules.add<CoinScript>();
    parts.shop = &rules.add<ShopControlScript>();
    parts.notToken = &rules.add<NotToken>();
    parts.bagChain = &rules.add<BaginGame>();
    parts.collection = &rules.add<ItemCardScript>();
    parts.levelUp = &rules.add<LevUpControlScript>();
    parts.showcaseLock = &rules.add<LevUpUpdateControlScript>();
    parts.levelBar = &rules.add<LevUpBar>();
    parts.menu = &rules.add<MenuManager>();
    parts.name = &rules.add<NameTransfer>();
    parts.welcome = &rules.add<OnceAddRewardBlock>();
    parts.sound = &rules.add<Sound>();
    parts.video = &rules.add<filmjayeze>();
    parts.rating = &rules.add<Coment>();
    parts.nextMatch = &rules.add<ItemChange>();
    parts.levels = &rules.add<main>();
    parts.numbers = &rules.add<KeyLabels>();
    parts.selector = &rules.add<ShopItemInMenu>();
    parts.coinShop = &rules.add<ShopMoneyControlScript>();
    parts.notMoney = &rules.add<NotMoney>();
    // Two components of one type stand on the same object, so these pointers are what tells them
    // apart.
    parts.preview = &rules.add<PlayerFaceChange>();
    parts.closeUp = &rules.add<PlayerFaceChange>();
    rules.add<nosleep>();
    return parts;
}

/// The three music options: the chosen one's object is shown, and so its loop plays.
void addMusic(Object& rules, MenuParts& parts) {
    const std::array<std::string_view, MenuManager::soundOptions> loops{"music/menu", "music/match", ""};
    auto& options = parts.menu->settings().sounds;
    for (std::size_t i = 0; i < loops.size(); ++i) {
        Object& option = rules.addChild("music " + std::to_string(i + 1));
        // The last option has no loop and gets no source, so choosing it means silence. It still
        // needs its object, so that each option has one to show or hide.
        if (!loops[i].empty()) {
            option.add<AudioSource>({.clip = Clip{loops[i]}, .loop = true, .playsWhenActive = true, .volume = 0.75F});
        }
        // The first option starts shown and the others hidden, so one loop at most plays from the
        // start.
        option.setShown(i == 0);
        options[i] = option;
    }
}

} // namespace

void buildMenu(Scene& scene) {
    Object& rules = scene.add("rules");
    // The parts are stored in the scene and used by reference from there, so they outlive this
    // function, as button presses need.
    MenuParts& parts = scene.state<MenuParts>() = addRules(rules);
    addMusic(rules, parts);
    // Must follow addRules(), because the constructor copies its keepers out of the parts.
    MenuContext context(scene, parts, scene.state<MenuPages>());

    addMainPage(context);
    addCompetitionsPage(context);
    addCompetitionRules(context);
    addLeaguePage(context);
    addCupPages(context);
    addFriendlyPage(context);
    addBigPrizePage(context);
    addClubOverlays(context);
    addBagsPage(context);
    addCardsPage(context);
    addShowcasePage(context);
    addComingPage(context);
    addShopPage(context);
    addStatisticsPanel(context);
    addSettingsPanel(context);
    addExitPanel(context);
    addFollowPanels(context);
    addLevelUpPrompt(context);
    // Must follow addLevelUpPrompt(): the packs are held back while the level-up panel is shown,
    // and that call is what puts the panel into the settings read here.
    addPackPanels(context);
    addContinuePrompts(context);
    addVideoPanels(context);
    addFirstRun(context);
    addAdvertCard(context);

    // Moves the list out, so it must come after the last page: a bar added later would not reach
    // the display.
    rules.add<TopBarDisplay>(std::move(context.topBars));
}

} // namespace chaman
