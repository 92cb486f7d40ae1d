#include "art/face.h"
#include "art/figure.h"
#include "art/palette.h"
#include "art/stadium.h"
#include "platform/graphics/text_mesh.h"
#include "platform/physics/hinge.h"
#include "platform/scene/scene.h"
#include "rosters/roster_table.h"
#include "scenery/scenery_groups.h"
#include "scenes/match/dressing_parts.h"

namespace chaman::dressing {

namespace {

/// The squad stands small behind the far touchline, clear of the mascot's run, the keeper nearest the goal.
constexpr float squadZ = 8.4F;
/// The computer's squad stands a hair further back, so that each side's shirt numbers are drawn together.
constexpr float computerSquadBack = 0.06F;
constexpr float squadScale = 0.55F;
constexpr float figureHalfHeight = 1.2F;
constexpr float keeperX = 14.6F;
constexpr float firstPlayerX = 13.2F;
constexpr float playerSpacing = 1.15F;
/// Turned from the camera a little towards the middle of the pitch.
constexpr float turnToCamera = 70;
constexpr int standingPlayers = 9;

/// On the chest, facing out of it; the torso's radius is 0.3.
constexpr Vec3 numberAt{0, 0.06F, 0.315F};
constexpr float numberSize = 0.3F;

const RosterRow* rosterOfSide(const SideBuild& build) {
    return build.team() ? rosterOf(build.team()->id) : nullptr;
}

/// The chest number of line-up slot `slot`: the roster's own, where it has one.
Object& chestNumber(SideBuild& build, Object& torso, int slot) {
    const RosterRow* row = rosterOfSide(build);
    const Color colour = row ? colourOf(numberColourIn(*row, build.list())) : white;
    const std::string_view shown = row ? row->slots[static_cast<std::size_t>(slot)].shirt : "";
    Object& number = build.slot(scenery_slot::numbers + slot, torso, "number", numberAt);
    number.setLocalEuler({0, 180, 0});
    number.add<TextMesh>(shown, TextStyle{.size = numberSize, .color = colour, .weight = Weight::black});
    return number;
}

} // namespace

Lineup::Lineup(const art::FigureLook& outfield, const art::Kit& keeperKit, Color skin) {
    for (const int hair : haircuts) {
        art::FigureLook look = outfield;
        look.face = {.skin = skin, .hairColor = hairColour, .hair = hair};
        looks_.push_back(look);
    }
    outfield_ = art::figureMeshes(looks_.front());
    keeperLook_ = looks_.front();
    keeperLook_.kit = keeperKit;
    keeper_ = art::figureMeshes(keeperLook_);
    // Only the sleeves, shorts and socks differ: the rest is the same shape.
    keeper_.torso = outfield_.torso;
    keeper_.head = outfield_.head;
    keeper_.nose = outfield_.nose;
    keeper_.boot = outfield_.boot;
}

art::Figure Lineup::player(Object& holder, int index) const {
    return still(art::buildFigure(holder, looks_[static_cast<std::size_t>(index) % looks_.size()], outfield_));
}

art::Figure Lineup::keeper(Object& holder) const {
    return still(art::buildFigure(holder, keeperLook_, keeper_));
}

art::Figure Lineup::still(art::Figure figure) {
    figure.animator.setEnabled(false);
    figure.head.get<Hinge>().setEnabled(false);
    return figure;
}

Color skinOf(const Team* team) {
    constexpr std::array skins{art::skin::tan, art::skin::light, art::skin::brown, art::skin::dark};
    std::size_t sum = 0;
    for (const char letter : team ? team->id : std::string_view{}) {
        sum += static_cast<unsigned char>(letter);
    }
    return skins[sum % skins.size()];
}

namespace {

Object& holderAt(Object& squad, float x, float z) {
    Object& holder = squad.addChild("player", {x, art::pitchTop + figureHalfHeight * squadScale, z});
    holder.setLocalScale(Vec3{squadScale});
    return holder;
}

} // namespace

void buildSquad(SideBuild& build, const Kits& kits, Object& playingBody, const art::FigureLook& look) {
    KitSet& set = build.kitSet();
    const float side = build.computer ? 1.0F : -1.0F;
    Object& squad = build.scene.add(build.computer ? "CpuSquad" : "PlayerSquad");
    const float z = squadZ + (build.computer ? computerSquadBack : 0);

    art::FigureLook standing = look;
    standing.turnToCamera = turnToCamera;
    standing.facing = -side;
    const Lineup lineup(standing, kits.keeper, skinOf(build.team()));

    Object& keeperHolder = build.place(scenery_slot::shirts, holderAt(squad, side * keeperX, z));
    const art::Figure goalie = lineup.keeper(keeperHolder);
    set.keeper = {goalie.shirt.object()};
    std::vector<Ref<Text>> numbers{chestNumber(build, goalie.shirt.object(), 0).get<TextMesh>()};

    Object* playingShirt = playingBody.findDescendant("torso");
    build.place(scenery_slot::shirts + 1, *playingShirt);
    set.outfield = {*playingShirt};
    numbers.emplace_back(chestNumber(build, *playingShirt, 1).get<TextMesh>());
    for (int i = 0; i < standingPlayers; ++i) {
        const int slot = i + 2;
        Object& holder =
            build.place(scenery_slot::shirts + slot, holderAt(squad, side * (firstPlayerX - playerSpacing * i), z));
        const art::Figure player = lineup.player(holder, i);
        set.outfield.emplace_back(player.shirt.object());
        numbers.emplace_back(chestNumber(build, player.shirt.object(), slot).get<TextMesh>());
    }

    const Kit& home = *build.home();
    set.outfieldMaterials = build.only({.texture = art::shirtPicture(figureKit(home))});
    set.keeperMaterials = build.only({.texture = art::shirtPicture(kits.keeper)});
    if (build.computer) {
        // What the computer wears against this user when the two would look alike: `kits.home` already is.
        set.changeMaterials = build.only({.texture = art::shirtPicture(kits.home)});
    }
    if (RosterBoard* board = build.rosterBoard()) {
        board->numbers = std::move(numbers);
    }
}

} // namespace chaman::dressing
