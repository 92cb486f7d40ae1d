/*
 * Loads, shows and saves a contest's tallies of titles, results and goals. statisticsCounter picks
 * the counter behind a tally: the shared ResultCounters for titles and results of the six
 * competitions, or this file's own copies for goals and the big prize. MatchStatistics loads those
 * counters on creation, shows them on each update and writes one to the store on Save.
 * StatisticsPanel bypasses the counters and reads the store directly.
 */
#include "league/statistics.h"

#include "platform/scene/game.h"
#include "platform/store/store.h"
#include "shared/click.h"
#include "shared/counters.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace chaman {

namespace {

constexpr std::array allTallies{Tally::titles, Tally::wins,     Tally::draws,
                                Tally::losses, Tally::goalsFor, Tally::goalsAgainst};

static_assert(static_cast<int>(Tally::losses) == static_cast<int>(Outcome::loss), "a result is a grant's outcome");

bool isGoals(Tally tally) {
    return tally == Tally::goalsFor || tally == Tally::goalsAgainst;
}

/// The match's copies of the goals and the big prize's titles, which no grant raises. The grants' counts are the
/// economy's, which its grants add to.
struct OwnStatistics {
    // Adds a counter for every key, even an empty one, so that each contest fills an equally long
    // block and a counter's place can be computed.
    OwnStatistics() {
        for (int contest = 0; contest < contestCount; ++contest) {
            for (const std::string_view key : statisticsOf(static_cast<Contest>(contest)).keys) {
                counters.emplace_back(key);
            }
        }
    }

    // Not resized after construction, because statisticsCounter hands out pointers into it.
    std::vector<StoredCounter> counters;
};

// The big prize has no Competition, and the empty result sends its tallies to OwnStatistics.
std::optional<Competition> competitionOf(Contest contest) {
    switch (contest) {
    case Contest::league:
        return Competition::league;
    case Contest::friendly:
        return Competition::friendly;
    case Contest::knockoutCup:
        return Competition::knockoutCup;
    case Contest::asianClubCup:
        return Competition::asianClubCup;
    case Contest::nationsCup:
        return Competition::nationsCup;
    case Contest::asianNationsCup:
        return Competition::asianNationsCup;
    case Contest::bigPrize:
        break;
    }
    return std::nullopt;
}

void show(const Ref<Text>& label, int count) {
    if (Text* target = label.get()) {
        target->setNumber(count);
    }
}

} // namespace

// Null when the contest has no key for the tally, so callers must check.
StoredCounter* statisticsCounter(Game& game, Contest contest, Tally tally) {
    const auto index = static_cast<std::size_t>(tally);
    if (statisticsOf(contest).keys[index].empty()) {
        return nullptr;
    }
    if (const std::optional<Competition> competition = competitionOf(contest); competition && !isGoals(tally)) {
        // The cast relies on Tally and Outcome numbering titles and results alike, which the
        // assertion above checks at the losses.
        return game.state<ResultCounters>().of(*competition, static_cast<Outcome>(tally));
    }
    // Contest by contest, in the order the constructor filled: contest 2, tally 3 is at 2 *
    // tallyCount + 3.
    return &game.state<OwnStatistics>().counters[static_cast<std::size_t>(contest) * tallyCount + index];
}

void MatchStatistics::onCreate() {
    for (const Tally tally : allTallies) {
        if (StoredCounter* counter = statisticsCounter(game(), contest_, tally)) {
            counter->load(store());
        }
    }
}

void MatchStatistics::onUpdate() {
    for (const Tally tally : allTallies) {
        show(settings_.labels[static_cast<std::size_t>(tally)], count(tally));
    }
}

int MatchStatistics::count(Tally tally) const {
    const StoredCounter* counter = statisticsCounter(game(), contest_, tally);
    // A tally that the contest does not keep counts as 0.
    return counter ? counter->value() : 0;
}

void MatchStatistics::Save(Tally tally) {
    const StatisticsRow& row = statisticsOf(contest_);
    const auto index = static_cast<std::size_t>(tally);
    // Refused before the key is used, so nothing is written for a tally that the match does not
    // hold.
    if (!row.heldInMatch[index]) {
        log().fault("the match keeps no such count of its competition");
        return;
    }
    const std::string_view key = row.keys[index];
    // The goal counters store every goal as it is scored; the count loaded before the match would undo them.
    const int value = isGoals(tally) ? std::max(store().getInt(key), count(tally)) : count(tally);
    // If 12 goals were loaded and the store has since reached 14, 14 stays. Titles and results are
    // written from the counter as they are.
    store().setInt(key, value);
    playClick(game());
}

// Reads the store on every update, so a count saved elsewhere appears without a reload. Tallies
// without a key keep their label untouched.
void StatisticsPanel::onUpdate() {
    const StatisticsRow& row = statisticsOf(contest_);
    for (std::size_t i = 0; i < row.keys.size(); ++i) {
        if (!row.keys[i].empty()) {
            shown_[i] = store().getInt(row.keys[i]);
            show(settings_.labels[i], shown_[i]);
        }
    }
}

void StatisticsPanel::exitShop() {
    // Copies the titles as last read by onUpdate, not a fresh value from the store.
    store().setInt(statisticsOf(contest_).copyKey, shown_[static_cast<std::size_t>(Tally::titles)]);
    playClick(game());
}

} // namespace chaman
