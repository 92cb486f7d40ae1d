#include "art/palette.h"
#include "art/theme.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "platform/ui/graphics.h"
#include "scenery/winner_player_content.h"
#include "scenes/match/dressing.h"
#include "scenes/match/dressing_parts.h"

namespace chaman::dressing {

namespace {

namespace palette = art::palette;

constexpr int squadSize = WinnerPlayerContent::outfieldPlayers + WinnerPlayerContent::keeperPlayers;
constexpr float squadScale = 0.55F;
constexpr float figureHalfHeight = 1.2F;
constexpr float frontRowZ = 0.3F;
/// The back row stands on a low step, so that its faces show over the front row's.
constexpr float backRowZ = 1.3F;
constexpr float backRowStep = 0.6F;
/// Either side of the trophy: the front row's places, the keepers at its ends, then the back row's.
constexpr std::array<float, 3> frontRow{1.35F, 2.15F, 2.95F};
constexpr float keeperX = 3.75F;
constexpr std::array<float, 4> backRow{1.75F, 2.55F, 3.35F, 4.15F};
constexpr float championHeadScale = 0.82F;
constexpr float championArmScale = 1.45F;
constexpr float championShoulderWidening = 1.3F;
constexpr float championShoulderLift = 0.08F;
constexpr Vec3 bannerAt{0, 2.45F, 3.2F};
constexpr Vec2 bannerSize{10.5F, 0.8F};

/// Where each of the fifteen stands, from the trophy's foot: the thirteen outfield players, then the keepers.
std::array<Vec3, squadSize> places() {
    std::array<Vec3, squadSize> at{};
    std::size_t i = 0;
    for (const float x : frontRow) {
        at[i++] = {-x, 0, frontRowZ};
        at[i++] = {x, 0, frontRowZ};
    }
    for (std::size_t b = 0; b < backRow.size(); ++b) {
        at[i++] = {-backRow[b], backRowStep, backRowZ};
        if (b + 1 < backRow.size()) {
            at[i++] = {backRow[b], backRowStep, backRowZ};
        }
    }
    at[i++] = {-keeperX, 0, frontRowZ};
    at[i++] = {keeperX, 0, frontRowZ};
    return at;
}

/// The step of the back row, either side of the trophy.
void step(Object& squad) {
    MeshBuilder mesh;
    mesh.color(palette::lapis.darker(0.25F));
    for (const float side : {-1.0F, 1.0F}) {
        mesh.at({side * 3.0F, backRowStep / 2, backRowZ + 0.1F}).roundedBox({3.4F, backRowStep, 0.9F}, 0.12F);
    }
    squad.addChild("step").add<Renderer>(mesh.mesh());
}

/// The team's banner behind the squad: its colours, and its crest or flag at each end.
Object& banner(Object& holder, const Team& team, const Kit& home) {
    Object& cloth = holder.addChild("banner", bannerAt);
    cloth.add<Renderer>(MeshBuilder()
                            .color(home.shirt)
                            .quad(bannerSize)
                            .color(home.second)
                            .at({0, -bannerSize.y / 2 + 0.06F, -0.01F})
                            .quad({bannerSize.x, 0.08F})
                            .mesh(),
                        Material{.lit = false, .twoSided = true});
    const MaterialPtr emblem =
        makeMaterial({.texture = emblemOf(team, &home), .lit = false, .blend = Blend::transparent});
    for (const float side : {-1.0F, 1.0F}) {
        cloth.addChild("emblem", {side * (bannerSize.x / 2 - 0.5F), 0, -0.02F})
            .add<Renderer>(MeshBuilder().quad({0.7F, 0.52F}).mesh(), emblem);
    }
    return cloth;
}

/// The line-up slot of champion `i`: the ten outfield players of the line-up, then three reserves; the line-up's
/// keeper and a reserve keeper.
int championSlot(std::size_t i) {
    const int index = static_cast<int>(i);
    if (index < WinnerPlayerContent::outfieldPlayers) {
        return index + 1;
    }
    const int keeper = index - WinnerPlayerContent::outfieldPlayers;
    return keeper == 0 ? 0 : lineUpSize + WinnerPlayerContent::outfieldPlayers + keeper;
}

/// The big head stands in front of arms raised straight up: longer, stouter arms set wider raise the fists beside
/// it, and a slightly smaller head leaves them room.
void raiseArms(art::Figure& figure) {
    figure.head.setLocalScale(Vec3{championHeadScale});
    for (const char* name : {"armLeft", "armRight"}) {
        Object* arm = figure.root.findDescendant(name);
        if (!arm) {
            continue;
        }
        const Vec3 at = arm->localPosition();
        arm->setLocalPosition({at.x * championShoulderWidening, at.y + championShoulderLift, at.z});
        arm->setLocalScale(Vec3{championArmScale});
    }
}

struct Champion {
    std::size_t competition;
    int value;
    const Team* team;
    const Kit* home;
};

/// The champion that "Objects" and its competition's key name, if there is one.
std::optional<Champion> championOf(const Store& store) {
    const int competition = store.getInt("Objects") - WinnerPlayerContent::firstCompetition;
    if (competition < 0 || competition >= static_cast<int>(squadKeys.size())) {
        return std::nullopt; // The big prize shows its trophy alone.
    }
    const SquadKey& row = squadKeys[static_cast<std::size_t>(competition)];
    const int value = store.getInt(row.key);
    const Team* team = row.list->at(value);
    const Kit* home = team ? homeKitOf(team->id) : nullptr;
    if (!home) {
        return std::nullopt;
    }
    return Champion{static_cast<std::size_t>(competition), value, team, home};
}

} // namespace

void dressChampionStands(const Store& store, art::StadiumLook& look) {
    if (const std::optional<Champion> champion = championOf(store)) {
        look.homeFans = {champion->home->shirt, champion->home->second, champion->home->shirt};
        look.awayFans = look.homeFans;
    }
}

void buildChampions(Scene& scene, Object& screen, Vec3 trophyAt) {
    const std::optional<Champion> champion = championOf(scene.game().store());
    if (!champion) {
        return;
    }
    const std::size_t index = champion->competition;
    const SquadKey& row = squadKeys[index];
    const Team* team = champion->team;
    const Kit* home = champion->home;
    const auto position = static_cast<std::size_t>(champion->value - 1);
    const auto only = [&](Material material) {
        Materials materials(static_cast<std::size_t>(row.list->size()));
        materials[position] = makeMaterial(std::move(material));
        return materials;
    };

    Object& squadRoot = scene.add("champions", trophyAt);
    auto& content = squadRoot.add<WinnerPlayerContent>();
    Squad& squad = content.squads[index];
    Objects& group = content.groups[index];
    step(squadRoot);

    const art::Kit kit = figureKit(*home);
    const art::Kit keeperKit = figureKit(chaman::keeperKit(*home));
    Lineup lineup(art::FigureLook{.kit = kit, .turnToCamera = 90}, keeperKit, team);
    const auto at = places();
    for (std::size_t i = 0; i < at.size(); ++i) {
        Object& holder = squadRoot.addChild("champion", at[i] + Vec3{0, figureHalfHeight * squadScale, 0});
        holder.setLocalScale(Vec3{squadScale});
        const bool keeper = i >= WinnerPlayerContent::outfieldPlayers;
        const int slot = championSlot(i);
        art::Figure figure = keeper ? lineup.keeper(holder, slot) : lineup.player(holder, slot);
        // The champions do not stand still: they cheer, and smile.
        figure.animator.setEnabled(true);
        figure.animator.hold(art::PoseKind::cheer);
        art::showFace(figure, lineup.faceAt(slot), art::FaceState::happy);
        raiseArms(figure);
        (keeper ? squad.keepers : squad.outfield).emplace_back(figure.shirt.object());
        group.emplace_back(holder);
        holder.hide();
    }
    squad.outfieldMaterials = only({.texture = art::shirtPicture(kit)});
    squad.keeperMaterials = only({.texture = art::shirtPicture(keeperKit)});

    // Under the title, on a plate of its own: the crowd behind is busy.
    Object& name = ui::addFrame(screen, ui::top(0, 124, {440, 60}), "champion");
    art::plate(name, ui::fill(), palette::night.withAlpha(0.88F), 30);
    Object& flag = ui::addFrame(name, ui::right(24, 0, {60, 44}), "flag");
    squad.flagMaterials = only({.texture = emblemOf(*team, home)});
    art::image(flag, ui::fill(), emblemOf(*team, home));
    squad.flag = flag.findBelow<ui::Image>()->object();
    squad.label = art::label(name, ui::inset(4, 100, 4, 24), team->label,
                             art::aligned(art::sized(art::style::heading, 34), Align::right));
    group.emplace_back(name);
    name.hide();

    Object& banners = squadRoot.addChild("banners");
    squad.teams.resize(static_cast<std::size_t>(row.list->size()));
    squad.teams[position] = banner(banners, *team, *home);
    squad.teams[position]->hide();
    group.emplace_back(banners);
    banners.hide();
}

} // namespace chaman::dressing
