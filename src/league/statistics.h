#pragma once

#include "league/statistics_table.h"
#include "platform/text/text.h"

namespace chaman {

class Game;

class StoredCounter;

/// The class-wide count that a match holds for one of its statistics while it runs: loaded by the match's
/// statistics, raised by the end-of-match grants and stored only by the save buttons. Null where nobody counts it.
StoredCounter* statisticsCounter(Game& game, Contest contest, Tally tally);

/// A competition's statistics in the match: they show the counts and store each on its own button.
class MatchStatistics : public Component {
public:
    struct Settings {
        std::array<Ref<Text>, tallyCount> labels; ///< Any may be left out.
    };

    MatchStatistics(Contest contest, Settings settings) : contest_(contest), settings_(std::move(settings)) {}

    void onCreate() override;
    void onUpdate() override;

    /// gotoShop, afcWingotoShop, ...: stores one count, then clicks. A goal count is never stored lower than the
    /// goal counters have stored it meanwhile, so the match's goals stay.
    void Save(Tally tally);

    int count(Tally tally) const;

private:
    Contest contest_;
    Settings settings_;
};

/// Each competition's statistics have a class of their own in the scenes.
template <Contest C> class StatisticsInMatch final : public MatchStatistics {
public:
    explicit StatisticsInMatch(Settings settings = {}) : MatchStatistics(C, std::move(settings)) {}
};

using GameGhahremaniControlScript = StatisticsInMatch<Contest::league>;
using GameReghabatiControlScript = StatisticsInMatch<Contest::friendly>;
using GameJayzebozorgControlScript = StatisticsInMatch<Contest::bigPrize>;
using GameJamhazfiControlScript = StatisticsInMatch<Contest::knockoutCup>;
using GameAfcControlScript = StatisticsInMatch<Contest::asianClubCup>;
using GameNationalControlScript = StatisticsInMatch<Contest::nationsCup>;
using GameAsiaNationalControlScript = StatisticsInMatch<Contest::asianNationsCup>;

/// A competition's tab of the menu's statistics: the stored counts as they are in every frame.
class StatisticsPanel : public Component {
public:
    struct Settings {
        std::array<Ref<Text>, tallyCount> labels; ///< Any may be left out.
    };

    StatisticsPanel(Contest contest, Settings settings) : contest_(contest), settings_(std::move(settings)) {}

    void onUpdate() override;
    /// Copies the titles as last shown, then clicks.
    void exitShop();

private:
    Contest contest_;
    Settings settings_;
    std::array<int, tallyCount> shown_{};
};

} // namespace chaman
