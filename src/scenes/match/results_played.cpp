#include "match/match_setup.h"
#include "scenes/match/results_wiring.h"

namespace chaman {

PlayedMatch playedMatch(const Store& store) {
    const MatchSetup setup = readMatchSetup(store);
    const auto played = [&]() {
        switch (setup.competition) {
        case Competition::friendly:
            return PlayedFor::friendly;
        case Competition::league:
            return PlayedFor::league;
        case Competition::domesticCup:
            return PlayedFor::jamhazfi;
        case Competition::asianClubCup:
            return PlayedFor::afc;
        case Competition::worldCup:
            return PlayedFor::national;
        case Competition::asianCup:
            return PlayedFor::asiaNational;
        case Competition::bigPrize:
            return PlayedFor::bigPrize;
        case Competition::quickMatch:
            break;
        }
        return PlayedFor::quickMatch;
    }();
    return {played, setup.stage};
}

} // namespace chaman
