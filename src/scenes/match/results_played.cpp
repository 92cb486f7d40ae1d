/*
 * Reads the stored match setup afresh on each call and maps its kind to the PlayedFor value that
 * the result wiring branches on, with the stage passed through unchecked.
 */
#include "match/match_setup.h"
#include "scenes/match/results_wiring.h"

namespace chaman {

PlayedMatch playedMatch(const Store& store) {
    const MatchSetup setup = readMatchSetup(store);
    const auto played = [&]() {
        switch (setup.kind) {
        case MatchKind::friendly:
            return PlayedFor::friendly;
        case MatchKind::league:
            return PlayedFor::league;
        case MatchKind::domesticCup:
            return PlayedFor::jamhazfi;
        case MatchKind::asianClubCup:
            return PlayedFor::afc;
        case MatchKind::worldCup:
            return PlayedFor::national;
        case MatchKind::asianCup:
            return PlayedFor::asiaNational;
        case MatchKind::bigPrize:
            return PlayedFor::bigPrize;
        case MatchKind::quickMatch:
            break;
        }
        // A kind that matches no case lands here too; for quickMatch, wireResults returns false
        // before it records an unsettled match.
        return PlayedFor::quickMatch;
    }();
    return {played, setup.stage};
}

} // namespace chaman
