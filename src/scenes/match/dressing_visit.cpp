/*
 * Works out from the store who plays in a visit, and turns that into kits and fan colours for the
 * match. readVisit comes first and yields the worn club and up to two sides; dressSides then
 * writes over the `Sides` it is given, leaving alone what it has no kit for. Both kitsOf and the
 * worn club's path change only the computer's kit when two kits clash, so the user keeps the home
 * kit.
 */
#include "art/crests.h"
#include "art/flags.h"
#include "kits/kit_sets.h"
#include "kits/team_kits.h"
#include "platform/store/store.h"
#include "scenery/scenery_groups.h"
#include "scenes/match/dressing.h"
#include "scenes/match/dressing_parts.h"
#include "shared/cosmetic_catalogue.h"
#include "shared/teams.h"

namespace chaman::dressing {

namespace {

// An unknown key gives no side at all, while a known key whose value matches no team can give a
// side with a null `team`. Callers must allow for both.
std::optional<Side> sideOf(const Store& store, int group, std::string_view key, int firstSlot) {
    const std::optional<int> set = kitSetIndex(key);
    if (!set) {
        return std::nullopt;
    }
    const KitSetKey& row = kitSetKeys[static_cast<std::size_t>(*set)];
    const int value = store.getInt(row.key);
    return Side{.group = group, .firstSlot = firstSlot, .kitSet = *set, .value = value, .team = row.list->at(value)};
}

// Null for a missing side, a missing team or a team without a kit, so callers need a single test.
const Kit* homeOf(const std::optional<Side>& side) {
    return side && side->team ? homeKitOf(side->team->id) : nullptr;
}

} // namespace

Visit readVisit(const Store& store) {
    const SceneryVisit shown = sceneryVisit(store);
    Visit visit;
    // Read before the early return, because dressSides needs the club exactly when there is no
    // user side.
    visit.wornClub = DomesticClubNames.at(store.getInt(rowOf(Category::team).key));
    if (!shown.user) {
        return visit;
    }
    const SceneryGroup& group = sceneryGroups[static_cast<std::size_t>(*shown.user)];
    visit.user = sideOf(store, *shown.user, group.userKey, 0);
    // The opponent either shares the user's group, with slots starting at
    // `scenery_slot::computer`, or has a group of its own and starts at slot 0.
    if (!group.computerKey.empty()) {
        visit.computer = sideOf(store, *shown.user, group.computerKey, scenery_slot::computer);
    } else if (shown.computer) {
        const SceneryGroup& opponents = sceneryGroups[static_cast<std::size_t>(*shown.computer)];
        visit.computer = sideOf(store, *shown.computer, opponents.computerKey, 0);
    }
    return visit;
}

// The pattern is cast by value here and back in kitOf, so both enums must number their patterns
// alike.
art::Kit figureKit(const Kit& kit) {
    return {.shirt = kit.shirt,
            .second = kit.second,
            .shorts = kit.shorts,
            .socks = kit.socks,
            .pattern = static_cast<art::KitPattern>(kit.pattern)};
}

std::optional<Kits> kitsOf(const Visit& visit, bool computer) {
    const Kit* home = homeOf(computer ? visit.computer : visit.user);
    if (!home) {
        return std::nullopt;
    }
    const Kit* rival = computer ? homeOf(visit.user) : nullptr;
    const Kit worn = rival ? kitAgainst(*home, *rival) : *home;
    // The keeper's kit comes from the home kit, even when the side has changed its own.
    return Kits{.home = figureKit(worn), .keeper = figureKit(keeperKit(*home))};
}

namespace {

Kit kitOf(const art::Kit& kit) {
    return {.shirt = kit.shirt,
            .second = kit.second,
            .shorts = kit.shorts,
            .socks = kit.socks,
            .pattern = static_cast<KitPattern>(kit.pattern)};
}

/// A match that names no team, such as the quick match, is played in the worn club's kit before its fans; the
/// computer changes its kit if the two would look alike.
void dressForWornClub(const Team& club, match_parts::Sides& sides) {
    const Kit* home = homeKitOf(club.id);
    if (!home) {
        return;
    }
    sides.player.kit = figureKit(*home);
    // Reads the computer's kit already in `sides`, so that must be filled in before dressSides
    // runs.
    sides.cpu.kit = figureKit(kitAgainst(kitOf(sides.cpu.kit), *home));
    sides.stadium.homeFans = {home->shirt, home->second, home->shirt};
}

} // namespace

void dressSides(const Visit& visit, match_parts::Sides& sides) {
    if (!visit.user) {
        if (visit.wornClub) {
            dressForWornClub(*visit.wornClub, sides);
        }
        return;
    }
    if (const std::optional<Kits> user = kitsOf(visit, false)) {
        sides.player.kit = user->home;
        sides.stadium.homeFans.clear();
    }
    // A result means homeOf found a kit, so the side, its team and its home kit can be
    // dereferenced below.
    if (const std::optional<Kits> computer = kitsOf(visit, true)) {
        sides.cpu.kit = computer->home;
        // Mostly in the shirt's colour, as the user's fans are; in the home colours when the side has changed.
        const Kit& home = *homeOf(visit.computer);
        sides.stadium.awayFans = {home.shirt, home.second, home.shirt};
        // A nation's fans wave its flag, a club's its crest on its colours.
        const std::string_view team = visit.computer->team->id;
        sides.stadium.awayFlag = art::flagPicture(team);
        if (!sides.stadium.awayFlag) {
            sides.stadium.awayCrest = art::crestPicture(team, home.shirt, home.second);
        }
    }
}

} // namespace chaman::dressing
