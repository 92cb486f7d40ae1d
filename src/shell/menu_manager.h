#pragma once

#include "platform/ui/slide_panel.h"
#include "shared/counters.h"
#include "shared/links.h"
#include "shared/store_display.h"

#include <array>

namespace chaman {

/// The shell of the main menu: its slide panels and pages, the statistics tabs, the sound options, the links, the
/// way out, and the four pack panels that a won title opens. It grants nothing itself.
class MenuManager : public StoreDisplay {
public:
    static constexpr int soundOptions = 3;
    static constexpr int packPanels = 4;
    static constexpr int revealStates = 6;

    /// The endings of the reveal handlers' names: PackPanel1ChangeCollect2 and so on.
    enum class Reveal {
        ChangeCollect1,
        ChangeCollect2,
        ChangeCollect3,
        ChangeCollect1P2,
        ChangeCollect2P2,
        ChangeCollect3P2
    };

    struct Settings {
        Ref<Object> shopPanel;
        Ref<Object> menuPanel;
        Ref<Object> showcasePanel;
        Ref<Object> standardAd;
        Ref<ui::SlidePanel> settingsPanel;
        Ref<ui::SlidePanel> gemWarningPanel;
        Ref<ui::SlidePanel> exitPanel;
        Ref<ui::SlidePanel> statisticsPanel;
        Ref<ui::SlidePanel> instagramPanel;
        Ref<ui::SlidePanel> youtubePanel;
        std::array<Ref<Object>, soundOptions> sounds;
        std::array<Ref<Object>, soundOptions> soundTicks;
        std::array<Ref<Object>, competitionCount> statisticsPages;
        std::array<Ref<Object>, competitionCount> statisticsTicks;
        std::array<Ref<Object>, packPanels> packs;
        std::array<std::array<Ref<Object>, revealStates>, packPanels> packStates;
        Ref<Object> instagramOffer;
        Ref<Object> youtubeOffer;
        LinkSettings links;
    };

    MenuManager() = default;
    explicit MenuManager(Settings settings) : settings_(std::move(settings)) {}

    /// A builder may fill these in before the scene starts.
    Settings& settings() { return settings_; }

    void SettingsRun();
    void SettingsBack();
    void GemWarningRun();
    void GemWarningBack();
    void ExitAnimRun();
    void ExitAnimBack();
    void GameAnalyzeRun();
    void GameAnalyzeBack();
    void InstagramRewardPanel();
    /// Retires the Instagram offer for good.
    void InstagramRewardPanelClose();
    void YoutubeRewardPanel();
    void YoutubeRewardPanelClose();

    void ShopPanel();
    void ShopPanelClose();
    void ShowCasePanel();
    void ShowCasePanelClose();
    void BannerStandardBlock();
    void BannerStandardUnBlock();
    void RewardVideoPanelClose();
    void Exit();

    /// Sound1 .. Sound3.
    void Sound(int option);
    /// FriendlyAnalyze .. AsiaNationalAnalyze.
    void Analyze(Competition tab);

    void UpdateCheck();
    void moregame();
    void instagram();
    void youtube();
    void PrimaryStoreComment();
    void SecondaryStoreComment();

    /// ClosePackPanel1 .. ClosePackPanel4.
    void ClosePackPanel(int panel);
    /// PackPanel1ChangeCollect1 .. PackPanel4ChangeCollect3P2: which state of the panel shows.
    void PackPanelChange(int panel, Reveal reveal);

    /// The state that a reveal handler of a panel writes.
    static int revealState(int panel, Reveal reveal);
    /// The reveal handler of a panel that writes this state.
    static Reveal revealTo(int panel, int state);
    /// The state element that shows for a state key; element 0 for a key not yet set.
    static int elementOf(int state) { return state % revealStates; }

protected:
    void refresh() override;

private:
    Settings settings_;
};

} // namespace chaman
