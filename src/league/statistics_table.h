#pragma once

#include <array>
#include <optional>
#include <string_view>

// What every competition counts for its statistics, and under which keys. Draws are spelt "Darw" in every key,
// and the league's goal keys have a small "z" and "k".
namespace chaman {

enum class Contest { league, friendly, bigPrize, knockoutCup, asianClubCup, nationsCup, asianNationsCup };
inline constexpr int contestCount = 7;

enum class Tally { titles, wins, draws, losses, goalsFor, goalsAgainst };
inline constexpr int tallyCount = 6;

struct StatisticsRow {
    Contest contest;
    /// Empty where the competition does not count it.
    std::array<std::string_view, tallyCount> keys;
    /// The menu's statistics panel copies the titles here when it is closed; nothing reads it.
    std::string_view copyKey;
    /// The match holds this count and has a save button for it. The friendly's titles are counted by nobody, and the
    /// league's goals are stored by the goal counters alone.
    std::array<bool, tallyCount> heldInMatch;
};

const StatisticsRow& statisticsOf(Contest contest);

/// The key of a goal counter: goals for or against in a competition that counts them.
std::optional<std::string_view> goalKey(Contest contest, bool scored);

} // namespace chaman
