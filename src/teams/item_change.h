#pragma once

#include "platform/animation/animator.h"
#include "platform/text/text.h"
#include "platform/ui/graphics.h"
#include "shared/show.h"
#include "shared/store_display.h"
#include "teams/team_families.h"

#include <array>
#include <vector>

namespace chaman {

/// The match to be played next, as "Objects" holds it.
enum class NextMatch {
    traning = 1,
    afcTraning,
    nationalTraning,
    asiaNationalTraning,
    friendly,
    afcFriendly,
    nationalFriendly,
    asiaNationalFriendly,
    winner,
    jamhazfi,
    afc,
    national,
    asiaNational,
};

/// A kit preview: a picture that wears the kit of the chosen team, from kits kept in the order of its list.
struct KitPreview {
    Ref<ui::Image> kit;
    std::vector<Material> kits;
    Ref<Text> name;
};

/// The team-choice screens: which match comes next, both sides' teams for every competition, and what the screens
/// show of them. Its buttons only write keys; the screens follow the keys every frame, so a choice made in another
/// scene shows as well.
class ItemChange : public StoreDisplay {
public:
    static constexpr int friendlyLists = friendlyListCount;
    static constexpr int markerPairs = 4;

    /// Every member may be left out.
    struct Settings {
        Ref<Object> shopItem;                        ///< The all-items panel.
        std::array<Ref<Object>, 2> showCaseContent;  ///< The showcase's two pages.
        std::array<Objects, 2> friendlyTicks;        ///< For the user's side, then the computer's: a tick a list.
        std::array<Objects, 2> friendlyTeams;        ///< The team list panels, a list each.
        std::array<Objects, 2> friendlyChangeText;   ///< What carries the side's name, a list each.
        std::array<Objects, 2> friendlyChangeDress;  ///< What carries the side's kit, a list each.
        std::array<Ref<Animator>, 2> friendlyPanels; ///< The list panels of the user's and the computer's side.
        std::array<Ref<Object>, 2> friendlyMenus;    ///< The menu objects of the two sides.
        std::array<KitPreview, 8> friendlyKits;      ///< In the order of the friendly families.
        Objects friendlyItem;                        ///< A picture for each domestic club.
        Objects friendlyItem2;                       ///< A picture for the four big clubs alone.
        std::array<Objects, 2> selectItems;          ///< Followed by "Select1" and "Select2".
        Objects teams;                               ///< A picture for each club of the league.
        KitPreview winner;
        /// The cups' user sides, in the order knockout cup, Asian club cup, nations cup, Asian nations cup.
        std::array<KitPreview, 4> cups;
        std::array<Ref<Animator>, 4> cupPanels;
        std::array<Ref<Object>, 4> cupMenus;
        /// Pair p is elements 2p - 2 and 2p - 1; the Asian club cup has none.
        std::array<Objects, 4> cupMarkers;
    };

    ItemChange() = default;
    explicit ItemChange(Settings settings) : settings_(std::move(settings)) {}
    Settings& settings() { return settings_; }

    void onUpdate() override;

    // Pages.
    void ClosePanel();
    void AllItemsPanel();
    void ShowCaseNext();
    void ShowCasePervius();

    // The match to come. Each writes one key.
    /// "FriendlyTeamsTickP" or "FriendlyTeamsTickC": which friendly list a side has open.
    void FriendlyTick(Side side, int list);
    /// "Objects": Traning, AfcTraning, ... AsiaNational.
    void Next(NextMatch match);
    void Traning() { Next(NextMatch::traning); }
    /// "CpuTraningObjects", 1 to 4.
    void CpuTraning(int list);
    /// Both keys of the trainer's list, as its tab writes them with the two above, but without a click: for a page
    /// that shows a tab chosen.
    void showTrainingList(NextMatch match, int list);
    /// "CpuFriendlyObjects", 1 to 4.
    void CpuFriendlyList(int list);
    /// "CpuFriendlyObjects" = 5: the computer's side has no friendly list.
    void AllFriendlyObjectsFalse();

    /// A team button: `Pick(TeamFamily::afc, 3)` is AfcTeraktor.
    void Pick(TeamFamily family, int position);
    /// WinnerFalse, JamhazfiFalse, AfcFalse, NationalFalse, AsiaNationalFalse.
    void False(TeamFamily family);

protected:
    void refresh() override;

private:
    void writeAndClick(std::string_view key, int value);
    bool isTrainingList(int list);
    void signalPanel(TeamPanel panel);
    void showTeam(const KitPreview& preview, std::string_view key, const TeamList& list);
    void showFriendlies();
    void showCups();

    Settings settings_;
    bool handled_ = false;
};

} // namespace chaman
