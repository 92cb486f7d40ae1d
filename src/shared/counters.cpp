/*
 * Fills the counter lists from the card and competition tables. Lookups go by position, so the
 * order of appending must match the enums.
 */
#include "shared/counters.h"

namespace chaman {

CardCounters::CardCounters() {
    counts.reserve(cardCount);
    for (const ItemCard& card : itemCards()) {
        counts.emplace_back(card.counterKey);
    }
}

std::string resultKey(Competition competition, Outcome outcome) {
    // Indexed by Outcome, so the endings must keep its order.
    constexpr std::array<std::string_view, 4> endings{"Amount", "WinAmount", "DarwAmount", "LoseAmount"};
    return std::string(competitionNames[static_cast<std::size_t>(competition)].keyWord) +
           std::string(endings[static_cast<std::size_t>(outcome)]);
}

ResultCounters::ResultCounters() {
    for (const CompetitionNames& names : competitionNames) {
        for (const Outcome outcome : {Outcome::title, Outcome::win, Outcome::draw, Outcome::loss}) {
            counts.emplace_back(resultKey(names.competition, outcome));
        }
    }
}

StoredCounter* ResultCounters::of(Competition competition, Outcome outcome) {
    // The constructor still gives this pair slot 0, which keeps four slots to every competition.
    if (competition == Competition::friendly && outcome == Outcome::title) {
        return nullptr;
    }
    // A league draw is at 1 * 4 + 2 = 6.
    return &counts[static_cast<std::size_t>(competition) * 4 + static_cast<std::size_t>(outcome)];
}

} // namespace chaman
