/*
 * Finds the user's opponent for a round by cycling through the club list and stepping over the
 * user's own club.
 */
#include "league/league_opponents.h"

#include "shared/teams.h"

namespace chaman {

namespace {

constexpr int rounds = 30;

} // namespace

int leagueOpponent(int userClub, int round) {
    const int clubs = DomesticClubNames.size();
    if (!DomesticClubNames.at(userClub) || round < 1 || round > rounds) {
        return 0;
    }
    const int other = (round - 1) % (clubs - 1) + 1;
    // Club 3 meets club 2 in round 2 and, skipping itself, club 4 in round 3.
    return other < userClub ? other : other + 1;
}

} // namespace chaman
