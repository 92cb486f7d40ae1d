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

#include <algorithm>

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

/// On the chest, facing out of it; the torso's radius is 0.3. The big head hides the chest's top, so the number sits
/// low on what shows of the shirt, small enough to stay clear of the chin.
constexpr Vec3 numberAt{0, -0.1F, 0.315F};
constexpr float numberSize = 0.2F;
/// Seen from the camera a standing player is a few dozen pixels tall and his chest hides behind his head: his
/// number floats over the head, large enough to read, in the holder's units.
constexpr Vec3 numberOverHeadAt{0, 1.4F, 0};
constexpr float numberOverHeadSize = 0.95F;
constexpr float numberOutline = 0.12F;
constexpr float chestNumberOutline = 0.015F;

const RosterRow* rosterOfSide(const SideBuild& build) {
    return build.team() ? rosterOf(build.team()->id) : nullptr;
}

TextStyle numberStyle(const SideBuild& build, float size) {
    const RosterRow* row = rosterOfSide(build);
    const Color colour = row ? colourOf(numberColourIn(*row, build.list())) : white;
    // Edged in the opposite brightness, so that it reads over shirts and crowd alike.
    const Color edge = colour.brightness() < 0.5F ? white : art::palette::night;
    return {.size = size, .color = colour, .weight = Weight::black, .outline = numberOutline, .outlineColor = edge};
}

std::string_view shirtAt(const SideBuild& build, int slot) {
    const RosterRow* row = rosterOfSide(build);
    return row ? row->slots[static_cast<std::size_t>(slot)].shirt : "";
}

/// The chest number of line-up slot `slot`: the roster's own, where it has one.
Object& chestNumber(SideBuild& build, Object& torso, int slot) {
    Object& number = build.slot(scenery_slot::numbers + slot, torso, "number", numberAt);
    number.setLocalEuler({0, 180, 0});
    TextStyle style = numberStyle(build, numberSize);
    // Small on the chest, a thick edge would read as a dark plate behind the number.
    style.outline = chestNumberOutline;
    number.add<TextMesh>(shirtAt(build, slot), style);
    return number;
}

/// The number of a standing player at line-up slot `slot`, over his head and turned to the camera.
Object& numberOverHead(SideBuild& build, Object& holder, int slot) {
    Object& number = build.slot(scenery_slot::numbers + slot, holder, "number", numberOverHeadAt);
    number.add<TextMesh>(shirtAt(build, slot), numberStyle(build, numberOverHeadSize));
    return number;
}

} // namespace

Lineup::Lineup(const art::FigureLook& outfield, const art::Kit& keeperKit, const Team* team)
    : team_(team), roster_(team ? rosterOf(team->id) : nullptr), outfield_(outfield), keeperKit_(keeperKit),
      shared_(art::figureMeshes(outfield, art::Detail::low)) {}

std::string Lineup::nameAt(int slot) const {
    if (roster_ && slot >= 0 && slot < lineUpSize) {
        return std::string(roster_->slots[static_cast<std::size_t>(slot)].label);
    }
    return "reserve " + std::to_string(slot);
}

art::Figure Lineup::player(Object& holder, int slot) {
    art::FigureLook look = outfield_;
    look.face = faceAt(slot);
    return dressed(holder, look, false);
}

art::Figure Lineup::keeper(Object& holder, int slot) {
    art::FigureLook look = outfield_;
    look.kit = keeperKit_;
    look.face = faceAt(slot);
    return dressed(holder, look, true);
}

art::Figure Lineup::dressed(Object& holder, art::FigureLook look, bool keeper) {
    const std::pair key{look.face.skin, keeper};
    auto found = std::ranges::find(bySkin_, key, &decltype(bySkin_)::value_type::first);
    if (found == bySkin_.end()) {
        art::FigureMeshes meshes = art::figureMeshes(look, art::Detail::low);
        // Only the sleeves, shorts, socks and skin differ: the rest is the same shape.
        meshes.torso = shared_.torso;
        meshes.head = shared_.head;
        meshes.boot = shared_.boot;
        meshes.hair = nullptr; // The haircuts are all painted on.
        // The nose is all skin: a keeper shares it with the players of his skin.
        const auto sameSkin =
            std::ranges::find(bySkin_, key.first, [](const auto& entry) { return entry.first.first; });
        if (sameSkin != bySkin_.end()) {
            meshes.nose = sameSkin->second.nose;
        }
        bySkin_.emplace_back(key, std::move(meshes));
        found = std::prev(bySkin_.end());
    }
    return still(art::buildFigure(holder, look, found->second));
}

art::Figure Lineup::still(art::Figure figure) {
    figure.animator.setEnabled(false);
    figure.head.get<Hinge>().setEnabled(false);
    return figure;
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
    Lineup lineup(standing, kits.keeper, build.team());

    Object& keeperHolder = build.place(scenery_slot::shirts, holderAt(squad, side * keeperX, z));
    const art::Figure goalie = lineup.keeper(keeperHolder);
    set.keeper = {goalie.shirt.object()};
    std::vector<Ref<Text>> numbers{numberOverHead(build, keeperHolder, 0).get<TextMesh>()};

    Object* playingShirt = playingBody.findDescendant("torso");
    build.place(scenery_slot::shirts + 1, *playingShirt);
    set.outfield = {*playingShirt};
    numbers.emplace_back(chestNumber(build, *playingShirt, 1).get<TextMesh>());
    for (int i = 0; i < standingPlayers; ++i) {
        const int slot = i + 2;
        Object& holder =
            build.place(scenery_slot::shirts + slot, holderAt(squad, side * (firstPlayerX - playerSpacing * i), z));
        const art::Figure player = lineup.player(holder, slot);
        set.outfield.emplace_back(player.shirt.object());
        numbers.emplace_back(numberOverHead(build, holder, slot).get<TextMesh>());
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
