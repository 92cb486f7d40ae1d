#pragma once

namespace chaman {

/// The club that the user's club meets in a round: the other fifteen in turn, in the order of the domestic list,
/// twice over a season. 0 for a round or a club that does not exist.
int leagueOpponent(int userClub, int round);

} // namespace chaman
