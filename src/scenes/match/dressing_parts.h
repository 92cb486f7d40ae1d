#pragma once

#include "art/figure.h"
#include "crowd/audience_manager.h"
#include "kits/item_change_in_game.h"
#include "kits/team_kits.h"
#include "rosters/player_cpu_names_numbers.h"
#include "rosters/roster_table.h"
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

/// A team's own skin tone, the same from visit to visit; its players are this tone or a step either side.
Color skinOf(const Team* team);

/// How many faces a team has. Each face that a squad shows is a draw call; ten standing players show most of them.
inline constexpr int teamFaces = 8;

/// The team's face `face`, 0 to `teamFaces` - 1: skin, haircut, hair colour, beard and moustache.
art::FaceLook faceOf(const Team* team, int face);
/// The face of a team's player, fixed by the team and the name, wherever he stands.
art::FaceLook faceOf(const Team* team, std::string_view name);

/// Players of one team, each with the face that the team and the player's name give, in two kits, the keeper's
/// and the others'. Players of a skin share their limbs, and all of them the torso, head and boots, so that a squad
/// draws in a few calls a skin and one a face. They stand still, and cost nothing a frame.
class Lineup {
public:
    Lineup(const art::FigureLook& outfield, const art::Kit& keeperKit, const Team* team);

    /// The player at line-up slot `slot`, the keeper's being 0; slots past the line-up are the squad's reserves.
    art::Figure player(Object& holder, int slot);
    art::Figure keeper(Object& holder, int slot = 0);

    /// The name that a slot's face is drawn from: the line-up's, or for a reserve one made from the slot.
    std::string nameAt(int slot) const;
    art::FaceLook faceAt(int slot) const { return faceOf(team_, nameAt(slot)); }

private:
    art::Figure dressed(Object& holder, art::FigureLook look, bool keeper);
    static art::Figure still(art::Figure figure);

    const Team* team_;
    const RosterRow* roster_;
    art::FigureLook outfield_;
    art::Kit keeperKit_;
    art::FigureMeshes shared_;
    /// Limbs and nose, by skin and kit.
    std::vector<std::pair<std::pair<Color, bool>, art::FigureMeshes>> bySkin_;
};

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
/// A match that names no team is watched by the worn club's fans, who wave its crest over their stands as a
/// competition's fans do.
void buildWornClubFlags(Scene& scene, const Team& club);
/// A match that names no team shows a crest beside each score box, where a competition shows the team's badge: the
/// worn club's beside the user's, or the user's own, and the computer's. Beside each stands its name (the worn club
/// or the user, and the opponent) unless `named` leaves the place to names of the match's own.
void buildMatchBadges(Scene& scene, const match_parts::Sides& sides, const Team* wornClub, bool named);
/// The chant of the user's team in this match, which "Tashvigh" is set to name: a team button of another
/// competition may have written it last.
void buildChant(Scene& scene, const Side& user, ItemChangeInGame& kits);
/// The competition's boards, banner and emblem.
void buildCompetitionLook(SideBuild& build);
/// The big prize's banner, which names the stage being played.
void buildStageBanner(Scene& scene, int stage, int stages);

} // namespace chaman::dressing
