/*
 * Handles the menu's buttons and turns stored numbers back into what the menu shows. Panels, the
 * shop and the statistics tabs are switched directly by their handlers. The two social offers, the
 * music option and the packs go through the store instead: a handler writes a number, and refresh
 * reads it and sets the objects. Except for the two banner switches and the two store comment
 * handlers, every button handler plays the click, even when it refuses its argument.
 */
#include "shell/menu_manager.h"

#include "platform/host/host.h"
#include "platform/scene/game.h"
#include "platform/store/store.h"
#include "shared/click.h"
#include "shared/keys.h"
#include "shared/show.h"
#include "shared/slide.h"

namespace chaman {

namespace {

constexpr std::string_view instagramBlockKey = "InstagramBlock";
constexpr std::string_view youtubeBlockKey = "YoutubeBlock";
constexpr std::string_view musicKey = "MusicSound";
// Indexed by panel - 1, so the order must follow the panel numbers.
constexpr std::array<std::string_view, MenuManager::packPanels> revealKeys{
    "ChangeAllPackPanel1", "ChangeAllPackPanel2", "ChangeAllPackPanel3", "ChangeAllPackPanel4"};

// Any other stored number, such as 0, is neither state, and refresh then leaves the pack as it is.
constexpr int packOpen = 1;
constexpr int packClosed = 2;

// clang-format off
/// The state that each reveal handler writes, by panel: rows are the endings, columns the panels 1 to 4.
constexpr std::array<std::array<int, MenuManager::packPanels>, MenuManager::revealStates> revealTable{{
    {2, 2, 3, 1}, // ChangeCollect1
    {1, 3, 1, 2}, // ChangeCollect2
    {3, 1, 2, 3}, // ChangeCollect3
    {4, 5, 6, 5}, // ChangeCollect1P2
    {5, 6, 5, 4}, // ChangeCollect2P2
    {6, 4, 4, 6}, // ChangeCollect3P2
}};
// clang-format on

std::size_t at(auto index) {
    return static_cast<std::size_t>(index);
}

} // namespace

void MenuManager::SettingsRun() {
    openPanel(settings_.settingsPanel);
    playClick(game());
}
void MenuManager::SettingsBack() {
    closePanel(settings_.settingsPanel);
    playClick(game());
}
void MenuManager::GemWarningRun() {
    openPanel(settings_.gemWarningPanel);
    playClick(game());
}
void MenuManager::GemWarningBack() {
    closePanel(settings_.gemWarningPanel);
    playClick(game());
}
void MenuManager::ExitAnimRun() {
    openPanel(settings_.exitPanel);
    playClick(game());
}
void MenuManager::ExitAnimBack() {
    closePanel(settings_.exitPanel);
    playClick(game());
}
void MenuManager::GameAnalyzeRun() {
    openPanel(settings_.statisticsPanel);
    playClick(game());
}
void MenuManager::GameAnalyzeBack() {
    closePanel(settings_.statisticsPanel);
    playClick(game());
}
void MenuManager::InstagramRewardPanel() {
    openPanel(settings_.instagramPanel);
    playClick(game());
}
void MenuManager::InstagramRewardPanelClose() {
    // Written when the panel is closed, whether or not the link was opened. Once refresh reads 1
    // it hides the offer, and nothing in this class writes another value back.
    store().setInt(instagramBlockKey, 1);
    closePanel(settings_.instagramPanel);
    playClick(game());
}
void MenuManager::YoutubeRewardPanel() {
    openPanel(settings_.youtubePanel);
    playClick(game());
}
void MenuManager::YoutubeRewardPanelClose() {
    store().setInt(youtubeBlockKey, 1);
    closePanel(settings_.youtubePanel);
    playClick(game());
}

void MenuManager::ShopPanel() {
    setShown(settings_.menuPanel, false);
    setShown(settings_.shopPanel, true);
    playClick(game());
}
void MenuManager::ShopPanelClose() {
    setShown(settings_.menuPanel, true);
    setShown(settings_.shopPanel, false);
    playClick(game());
}
void MenuManager::ShowCasePanel() {
    // Unlike the shop, the showcase leaves the menu panel shown beneath it.
    setShown(settings_.showcasePanel, true);
    playClick(game());
}
void MenuManager::ShowCasePanelClose() {
    setShown(settings_.showcasePanel, false);
    playClick(game());
}
void MenuManager::BannerStandardBlock() {
    setShown(settings_.standardAd, false);
}
void MenuManager::BannerStandardUnBlock() {
    setShown(settings_.standardAd, true);
}
void MenuManager::RewardVideoPanelClose() {
    playClick(game());
}
void MenuManager::Exit() {
    game().host().quit();
    playClick(game());
}

void MenuManager::Sound(int option) {
    // An option out of range is not stored, so the last valid choice stays.
    if (option >= 1 && option <= soundOptions) {
        store().setInt(musicKey, option);
    }
    playClick(game());
}

void MenuManager::Analyze(Competition tab) {
    for (int i = 0; i < competitionCount; ++i) {
        // Each page and its tick share an index with the tab's enumerator, so the order of both
        // arrays must follow Competition. Every pass sets both, which hides the previous tab
        // without having to remember it.
        setShown(settings_.statisticsPages[at(i)], i == static_cast<int>(tab));
        setShown(settings_.statisticsTicks[at(i)], i == static_cast<int>(tab));
    }
    playClick(game());
}

void MenuManager::UpdateCheck() {
    // The package name is appended directly, so the link setting must already end with whatever
    // separates the two.
    game().host().openUrl(settings_.links.storePage + settings_.links.package);
    playClick(game());
}
void MenuManager::moregame() {
    game().host().openUrl(settings_.links.makerPage);
    playClick(game());
}
void MenuManager::instagram() {
    game().host().openUrl(settings_.links.instagram);
    playClick(game());
}
void MenuManager::youtube() {
    game().host().openUrl(settings_.links.youtube);
    playClick(game());
}
void MenuManager::PrimaryStoreComment() {
    game().host().openUrl(settings_.links.commentLink + settings_.links.package);
}
void MenuManager::SecondaryStoreComment() {
    // Sent as an Android intent addressed to the second store's app by its package name, where the
    // other links are opened as plain addresses.
    game().host().startActivity({.action = "android.intent.action.EDIT",
                                 .data = settings_.links.secondStoreLink + settings_.links.package,
                                 .package = settings_.links.secondStoreApp});
}

void MenuManager::ClosePackPanel(int panel) {
    // Panels count from 1 and the keys from 0: panel 4 uses index 3.
    if (panel >= 1 && panel <= packPanels) {
        store().setInt(key::packPanels[at(panel - 1)], packClosed);
    }
    playClick(game());
}

void MenuManager::PackPanelChange(int panel, Reveal reveal) {
    if (panel >= 1 && panel <= packPanels) {
        // The panel has to be checked first, because revealState indexes the table without a check
        // of its own.
        store().setInt(revealKeys[at(panel - 1)], revealState(panel, reveal));
    }
    playClick(game());
}

// Panel 3 with ChangeCollect1P2 reads the fourth row, third column: 6. The enumerators of Reveal
// must keep the order of the table's rows.
int MenuManager::revealState(int panel, Reveal reveal) {
    return revealTable[at(reveal)][at(panel - 1)];
}

// The inverse of revealState, found by searching the panel's column: state 6 on panel 2 is
// ChangeCollect2P2. Each column holds 1 to 6 once, so the answer is unique; a repeated number
// would make the later row unreachable. A state outside 1 to 6 falls back to ChangeCollect1. The
// panel itself must be 1 to 4.
MenuManager::Reveal MenuManager::revealTo(int panel, int state) {
    for (int i = 0; i < revealStates; ++i) {
        if (revealState(panel, static_cast<Reveal>(i)) == state) {
            return static_cast<Reveal>(i);
        }
    }
    return Reveal::ChangeCollect1;
}

void MenuManager::refresh() {
    // Only ever hides: a value other than 1 leaves the offer as the scene has it.
    if (store().getInt(instagramBlockKey) == 1) {
        setShown(settings_.instagramOffer, false);
    }
    if (store().getInt(youtubeBlockKey) == 1) {
        setShown(settings_.youtubeOffer, false);
    }
    // Option 2 shows the sound and tick at index 1 and hides the others. With no valid option
    // stored, all of them are left alone.
    if (const int option = store().getInt(musicKey); option >= 1 && option <= soundOptions) {
        for (int i = 0; i < soundOptions; ++i) {
            setShown(settings_.sounds[at(i)], i == option - 1);
            setShown(settings_.soundTicks[at(i)], i == option - 1);
        }
    }
    for (int k = 0; k < packPanels; ++k) {
        const int state = store().getInt(key::packPanels[at(k)]);
        if (state == packOpen || state == packClosed) {
            setShown(settings_.packs[at(k)], state == packOpen);
        }
    }
    for (int k = 0; k < packPanels; ++k) {
        // A pack without a stored reveal keeps its objects untouched; checking the range here
        // keeps showOnly from being called for a state that does not exist.
        if (const int state = store().getInt(revealKeys[at(k)]); state >= 1 && state <= revealStates) {
            showOnly(settings_.packStates[at(k)], elementOf(state));
        }
    }
}

} // namespace chaman
