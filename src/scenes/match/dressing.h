#pragma once

#include "art/kit.h"
#include "scenes/match/match_parts.h"
#include "shared/teams.h"

#include <optional>

namespace chaman {
class Store;
}

// The match dressed for a competition: both sides' kits, squads, flags, names and line-ups, the user's crowd and
// chant, and the competition's boards, banner and emblem. Only what this visit shows is built.
namespace chaman::dressing {

/// One side of the visit: the scenery group that shows it and the kit set that dresses it.
struct Side {
    int group = 0;     ///< In `sceneryGroups`.
    int firstSlot = 0; ///< Where the side begins in its group: the computer's side of a competition starts at 35.
    int kitSet = 0;    ///< In `kitSetKeys`.
    int value = 0;     ///< What the kit set's key holds: the team's position in its list.
    const Team* team = nullptr;
};

struct Visit {
    std::optional<Side> user;
    std::optional<Side> computer;
    /// The club item worn, which dresses the user's side of a match that names no team of its own.
    const Team* wornClub = nullptr;
};

/// What the store says that this visit plays. Without sides for the quick match and the big prize, which the worn club
/// dresses.
Visit readVisit(const Store& store);

/// The teams' kits, as the figures wear them.
struct Kits {
    art::Kit home;
    art::Kit keeper;
};

/// The side's kits: the computer's changes when its home kit would look like the user's.
std::optional<Kits> kitsOf(const Visit& visit, bool computer);

/// Puts the sides that have a team into their kits and the away stands into the computer's colours, and empties
/// the home stands for the user's fans.
void dressSides(const Visit& visit, match_parts::Sides& sides);

/// Builds the visit's scenery groups with all that they hold, and the components that switch and dress them.
/// Runs last, when the players, the stadium and the pause exist.
void buildDressing(Scene& scene, const Visit& visit, const match_parts::Sides& sides);

/// "Cup": the stands in the champion's colours.
void dressChampionStands(const Store& store, art::StadiumLook& look);

/// "Cup": the champion's squad on both sides of the trophy that stands at `trophyAt`, in its kit, with its flag,
/// name and banner, for the competition that "Objects" names; the name goes on `screen`. The big prize shows its
/// trophy alone.
void buildChampions(Scene& scene, Object& screen, Vec3 trophyAt);

} // namespace chaman::dressing
