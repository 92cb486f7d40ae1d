/*
 * Dresses a match scene for the sides that a visit describes. With a user side, one root object
 * gets the display components, and a build for each side fills their shared kit sets, scenery
 * groups and line-up boards through references. The user's side is built first, then the
 * computer's if the visit has one, and the chant comes last. Without a user side, control takes a
 * shorter path that adds only banners, flags and badges, then returns.
 */
#include "scenes/match/dressing.h"

#include "art/crests.h"
#include "art/flags.h"
#include "league/big_prize.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "scenes/match/dressing_parts.h"
#include "scenes/match/results_wiring.h"

#include <algorithm>

namespace chaman::dressing {

SideBuild::SideBuild(Scene& scene, Displays& displays, const Side& side, bool computer)
    : scene(scene), displays(displays), side(side), computer(computer) {}

const TeamList& SideBuild::list() const {
    return *kitSetKeys[static_cast<std::size_t>(side.kitSet)].list;
}

const Kit* SideBuild::home() const {
    return side.team ? homeKitOf(side.team->id) : nullptr;
}

KitSet& SideBuild::kitSet() const {
    return displays.kits.sets[static_cast<std::size_t>(side.kitSet)];
}

// The position of the key in rosterBoardKeys is also the index into the boards, so the two must
// keep the same order.
RosterBoard* SideBuild::rosterBoard() const {
    const std::string_view key = kitSetKeys[static_cast<std::size_t>(side.kitSet)].key;
    const auto found = std::ranges::find(rosterBoardKeys, key, &RosterBoardKey::key);
    if (found == rosterBoardKeys.end()) {
        return nullptr; // The league shows no line-up.
    }
    return &displays.rosters.boards[static_cast<std::size_t>(found - rosterBoardKeys.begin())];
}

// Registers the object at firstSlot + slot of the side's group and leaves it hidden. With
// firstSlot 10, slot 2 lands at index 12, which must be below the group's size in sceneryGroups.
Object& SideBuild::place(int slot, Object& object) {
    Objects& members = displays.scenery.groups[static_cast<std::size_t>(side.group)];
    const auto index = static_cast<std::size_t>(side.firstSlot + slot);
    // The first object placed grows the group to its full size at once, so slots can be filled in
    // any order.
    if (members.size() <= index) {
        members.resize(static_cast<std::size_t>(sceneryGroups[static_cast<std::size_t>(side.group)].size));
    }
    members[index] = object;
    object.hide();
    return object;
}

Object& SideBuild::slot(int slot, Object& parent, std::string name, Vec3 at) {
    return place(slot, parent.addChild(std::move(name), at));
}

// One entry for each team in the list, with just this side's filled. The side's value counts from
// 1, so value 3 fills index 2; with a team set it must lie between 1 and the list's size.
Materials SideBuild::only(Material material) const {
    Materials materials(static_cast<std::size_t>(list().size()));
    if (side.team) {
        materials[static_cast<std::size_t>(side.value - 1)] = makeMaterial(std::move(material));
    }
    return materials;
}

// A flag wins over a crest; with neither a flag nor a home kit the picture is empty.
Picture emblemOf(const Team& team, const Kit* home) {
    if (Picture flag = art::flagPicture(team.id)) {
        return flag;
    }
    return home ? art::crestPicture(team.id, home->shirt, home->second) : Picture{};
}

namespace {

void buildSide(Scene& scene, Displays& displays, const Side& side, bool computer, const art::FigureLook& look,
               Object& playingBody) {
    SideBuild build(scene, displays, side, computer);
    // A side without a home kit gets no squad, but its badge and line-up are still built.
    if (const Kit* home = build.home()) {
        buildSquad(build, Kits{.home = look.kit, .keeper = figureKit(keeperKit(*home))}, playingBody, look);
    }
    buildBadge(build);
    buildLineUp(build);
    if (!computer) {
        buildStands(build);
        buildCompetitionLook(build);
    }
}

} // namespace

void buildDressing(Scene& scene, const Visit& visit, const match_parts::Sides& sides) {
    if (!visit.user) {
        // The quick match and the big prize play in their fixed kits, or the worn club's, before a bare stadium or
        // the worn club's fans; the big prize's banner names the stage.
        const PlayedMatch played = playedMatch(scene.game().store());
        if (played.competition == PlayedFor::bigPrize) {
            buildStageBanner(scene, played.stage, bigPrizeStages);
        }
        if (visit.wornClub) {
            buildWornClubFlags(scene, *visit.wornClub);
        }
        // The big prize names both sides beside the scoreboard itself.
        buildMatchBadges(scene, sides, visit.wornClub, played.competition != PlayedFor::bigPrize);
        return;
    }
    Object& root = scene.add("Dressing");
    // Visibility first, so that the others dress what is shown in the same frame.
    Displays displays{.scenery = root.add<ChangeItemContent>(),
                      .kits = root.add<ItemChangeInGame>(),
                      .crowd = root.add<AudienceManager>(),
                      .rosters = root.add<PlayerCpuNamesNumbers>()};
    root.add<AudienceManager4>();
    // Both bodies are dereferenced below without a check, so "Player", and "Cpu" when there is a
    // computer side, must be in the scene before this runs.
    Object* player = scene.root().findDescendant("Player");
    Object* cpu = scene.root().findDescendant("Cpu");
    buildSide(scene, displays, *visit.user, false, sides.player, *player);
    if (visit.computer) {
        buildSide(scene, displays, *visit.computer, true, sides.cpu, *cpu);
    }
    buildChant(scene, *visit.user, displays.kits);
}

} // namespace chaman::dressing
