#include "league/statistics.h"

#include "platform/scene/game.h"
#include "platform/store/store.h"
#include "shared/click.h"

#include <algorithm>
#include <limits>

namespace chaman {

namespace {

constexpr std::array allTallies{Tally::titles, Tally::wins,     Tally::draws,
                                Tally::losses, Tally::goalsFor, Tally::goalsAgainst};

bool isGoals(Tally tally) {
    return tally == Tally::goalsFor || tally == Tally::goalsAgainst;
}

void show(const Ref<Text>& label, int count) {
    if (Text* target = label.get()) {
        target->setNumber(count);
    }
}

} // namespace

void addResult(Game& game, Contest contest, Tally tally) {
    int& count = game.state<StatisticsCounters>().of(contest, tally);
    count = count == std::numeric_limits<int>::max() ? count : count + 1;
}

void MatchStatistics::onCreate() {
    const StatisticsRow& row = statisticsOf(contest_);
    for (const Tally tally : allTallies) {
        if (!row.keys[static_cast<std::size_t>(tally)].empty()) {
            game().state<StatisticsCounters>().of(contest_, tally) =
                store().getInt(row.keys[static_cast<std::size_t>(tally)]);
        }
    }
}

void MatchStatistics::onUpdate() {
    for (const Tally tally : allTallies) {
        show(settings_.labels[static_cast<std::size_t>(tally)], count(tally));
    }
}

int MatchStatistics::count(Tally tally) const {
    return game().state<StatisticsCounters>().of(contest_, tally);
}

void MatchStatistics::Save(Tally tally) {
    const StatisticsRow& row = statisticsOf(contest_);
    const auto index = static_cast<std::size_t>(tally);
    if (!row.heldInMatch[index]) {
        log().fault("the match keeps no such count of its competition");
        return;
    }
    const std::string_view key = row.keys[index];
    // The goal counters store every goal as it is scored; the count loaded before the match would undo them.
    const int value = isGoals(tally) ? std::max(store().getInt(key), count(tally)) : count(tally);
    store().setInt(key, value);
    playClick(game());
}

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
    store().setInt(statisticsOf(contest_).copyKey, shown_[static_cast<std::size_t>(Tally::titles)]);
    playClick(game());
}

} // namespace chaman
