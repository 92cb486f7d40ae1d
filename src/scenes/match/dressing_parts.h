#pragma once

#include "art/figure.h"
#include "crowd/audience_manager.h"
#include "kits/item_change_in_game.h"
#include "kits/team_kits.h"
#include "rosters/player_cpu_names_numbers.h"
#include "scenery/change_item_content.h"
#include "scenes/match/dressing.h"

// What the files of the dressing share while they build one visit.
namespace chaman::dressing {

art::Kit figureKit(const Kit& kit);

/// The components that switch and dress what the visit builds.
struct Displays {
    ChangeItemContent& scenery;
    ItemChangeInGame& kits;
    AudienceManager& crowd;
    PlayerCpuNamesNumbers& rosters;
};

/// A side's team, crest or flag, and where its things go in its scenery group.
class SideBuild {
public:
    SideBuild(Scene& scene, Displays& displays, const Side& side, bool computer);

    Scene& scene;
    Displays& displays;
    const Side& side;
    const bool computer;
    const Team* team() const { return side.team; }
    const TeamList& list() const;
    const Kit* home() const;

    /// Makes `object` the member at `slot` of the side's places in its group, hidden until the group shows.
    Object& place(int slot, Object& object);
    /// A new empty object at `slot`, under `parent`.
    Object& slot(int slot, Object& parent, std::string name, Vec3 at = Vec3{0});

    /// One material for the team at its position in its list; the other teams cannot show in this visit.
    Materials only(Material material) const;
    KitSet& kitSet() const;
    /// The side's line-up board, where its key has one.
    RosterBoard* rosterBoard() const;
};

/// Players of one team: one skin, a few haircuts painted on, and two kits, the keeper's and the others', so that
/// all of them share a handful of meshes and draw in a few calls. They stand still, and cost nothing a frame.
class Lineup {
public:
    Lineup(const art::FigureLook& outfield, const art::Kit& keeperKit, Color skin);

    art::Figure player(Object& holder, int index) const;
    art::Figure keeper(Object& holder) const;

private:
    static constexpr std::array haircuts{art::shortCrop, art::buzz, art::fringe};
    static constexpr Color hairColour = Color::hex(0x1E140E);

    static art::Figure still(art::Figure figure);

    std::vector<art::FigureLook> looks_;
    art::FigureLook keeperLook_;
    art::FigureMeshes outfield_;
    art::FigureMeshes keeper_;
};

/// A team keeps its skin from visit to visit.
Color skinOf(const Team* team);

/// The team's crest, or a nation's flag.
Picture emblemOf(const Team& team, const Kit* home);

/// Keeper, the playing body's shirt and nine standing players, with their shirt numbers.
void buildSquad(SideBuild& build, const Kits& kits, Object& playingBody, const art::FigureLook& look);
/// The flag and name beside the scoreboard.
void buildBadge(SideBuild& build);
/// The eleven names, shown at kick-off and in the pause.
void buildLineUp(SideBuild& build);
/// The six stand groups of the user's fans, rising at the user's goals.
void buildStands(SideBuild& build);
/// The chant that "Tashvigh" names.
void buildChant(Scene& scene, ItemChangeInGame& kits);
/// The competition's boards, banner and emblem.
void buildCompetitionLook(SideBuild& build);

} // namespace chaman::dressing
