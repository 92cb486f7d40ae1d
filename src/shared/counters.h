#pragma once

#include "shared/item_cards.h"
#include "shared/stored_counter.h"

#include <array>
#include <vector>

// The class-wide counters: one set for the whole game (`game.state<WalletCounters>()`), kept across scenes and
// loaded again by each scene that holds their owners. Grants add to them; only their save buttons store them.
namespace chaman {

/// Prizes come in thousands, so a wallet can grow large, but not to a billion: grants stop short of it, and a save
/// that holds more was written by hand.
inline constexpr int mostInAWallet = 999'999'999;

/// Coins and gems. Tokens have no counter: only the token continue touches them, in the store.
struct WalletCounters {
    StoredCounter coins{"MoneyAmount", mostInAWallet};
    StoredCounter gems{"GemAmount", mostInAWallet};
};

struct LevelCounters {
    StoredCounter points{"LevupAmount"};        ///< Ten of them make a level-up.
    StoredCounter updates{"LevupUpdateAmount"}; ///< The second level counter, which opens the showcase.
};

/// Cards collected for each of the sixty items, in their fixed order.
struct CardCounters {
    CardCounters();

    std::vector<StoredCounter> counts;
};

/// The competitions, in the order of their statistics tabs.
enum class Competition { friendly, league, knockoutCup, asianClubCup, nationsCup, asianNationsCup };
inline constexpr int competitionCount = 6;

/// What a competition counts for its statistics.
enum class Outcome { title, win, draw, loss };

struct CompetitionNames {
    Competition competition;
    std::string_view word;    ///< The start of its grants' names: afcwinaddd.
    std::string_view keyWord; ///< The start of its keys: "AfcWinAmount".
};

inline constexpr std::array<CompetitionNames, competitionCount> competitionNames{{
    {Competition::friendly, "reghabati", "Reghabati"},
    {Competition::league, "ghahremani", "Ghahremani"},
    {Competition::knockoutCup, "jamhazfi", "JamHazfi"},
    {Competition::asianClubCup, "afc", "Afc"},
    {Competition::nationsCup, "national", "National"},
    {Competition::asianNationsCup, "asianational", "AsiaNational"},
}};

/// "AfcAmount", "AfcWinAmount", "AfcDarwAmount" (so spelt), "AfcLoseAmount".
std::string resultKey(Competition competition, Outcome outcome);

/// The match scenes' copies of the results, which the end-of-match grants add to.
struct ResultCounters {
    ResultCounters();

    /// Null for the friendly's titles, which nobody counts.
    StoredCounter* of(Competition competition, Outcome outcome);

    std::vector<StoredCounter> counts; ///< Four a competition, in the order of Outcome.
};

} // namespace chaman
