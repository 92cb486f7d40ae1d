#include "art/palette.h"
#include "art/theme.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/game.h"
#include "platform/scene/random.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "platform/ui/graphics.h"
#include "scenery/winner_player_content.h"
#include "scenes/match/dressing.h"
#include "scenes/match/dressing_parts.h"

namespace chaman::dressing {

namespace {

namespace palette = art::palette;

constexpr float squadScale = 0.7F;
constexpr float figureHalfHeight = 1.2F;
constexpr float backRowZ = 1.4F;
constexpr float backRowStep = 1.1F;
/// Either side of the trophy, which the page shows in the middle: the front row's inner places, then the back row's.
constexpr std::array<float, 3> frontRow{2.9F, 4.15F, 5.4F};
constexpr std::array<float, 4> backRow{3.5F, 4.75F, 6.0F, 7.25F};
constexpr float keeperX = 6.65F;
constexpr Vec2 bannerSize{13, 0.55F};

/// Where each of the fifteen stands: the thirteen outfield players, then the keepers at the front row's ends.
std::array<Vec3, WinnerPlayerContent::outfieldPlayers + WinnerPlayerContent::keeperPlayers> places() {
    std::array<Vec3, WinnerPlayerContent::outfieldPlayers + WinnerPlayerContent::keeperPlayers> at{};
    std::size_t i = 0;
    for (const float x : frontRow) {
        at[i++] = {-x, 0, 0};
        at[i++] = {x, 0, 0};
    }
    for (std::size_t b = 0; b < backRow.size(); ++b) {
        at[i++] = {-backRow[b], backRowStep, backRowZ};
        if (b + 1 < backRow.size()) {
            at[i++] = {backRow[b], backRowStep, backRowZ};
        }
    }
    at[i++] = {-keeperX, 0, 0};
    at[i++] = {keeperX, 0, 0};
    return at;
}

Object& podium(Object& stage) {
    Object& base = stage.addChild("podium");
    base.add<Renderer>(MeshBuilder()
                           .color(palette::lapis.darker(0.2F))
                           .at({0, -0.25F, 0.4F})
                           .roundedBox({17, 0.5F, 2.6F}, 0.2F)
                           .at({0, backRowStep - 0.25F, backRowZ + 0.6F})
                           .roundedBox({17, 0.5F, 1.6F}, 0.2F)
                           .color(palette::lapis)
                           .at({0, -0.25F, backRowZ - 0.2F})
                           .box({17, 0.5F, 0.02F})
                           .mesh());
    return base;
}

/// The team's banner along the podium's front: its colours, and its crest or flag at each end.
Object& banner(Object& holder, const Team& team, const Kit& home) {
    Object& cloth = holder.addChild("banner", {0, -0.45F, -0.95F});
    cloth.add<Renderer>(MeshBuilder()
                            .color(home.shirt)
                            .quad(bannerSize)
                            .color(home.second)
                            .at({0, -bannerSize.y / 2 + 0.06F, -0.01F})
                            .quad({bannerSize.x, 0.08F})
                            .mesh(),
                        Material{.lit = false});
    const MaterialPtr emblem =
        makeMaterial({.texture = emblemOf(team, &home), .lit = false, .blend = Blend::transparent});
    for (const float side : {-1.0F, 1.0F}) {
        cloth.addChild("emblem", {side * (bannerSize.x / 2 - 0.6F), 0, -0.02F})
            .add<Renderer>(MeshBuilder().quad({0.6F, 0.45F}).mesh(), emblem);
    }
    return cloth;
}

/// Paper in the team's colours and the trophy's gold, fluttering over the squad: one mesh, one call, no update.
void confetti(Object& stage, const Kit& home) {
    constexpr int pieces = 140;
    constexpr unsigned seed = 11;
    Random random(seed);
    const std::array colours{home.shirt, home.second, palette::saffron, palette::cream};
    Renderer& paper =
        stage.addChild("confetti")
            .add<Renderer>(MeshBuilder().quad({0.14F, 0.09F}).mesh(), Material{.lit = false, .twoSided = true});
    auto& bits = paper.editInstances();
    for (int i = 0; i < pieces; ++i) {
        const Vec3 at{random.real(-7.5F, 7.5F), random.real(2.2F, 5.4F), random.real(-1, 3)};
        bits.push_back(
            {.place = transformation(at, euler({random.real(0, 360), random.real(0, 360), random.real(0, 360)})),
             .color = colours[static_cast<std::size_t>(i) % colours.size()],
             .phase = random.real(0, 1)});
    }
    paper.bounce = {.height = 0.5F, .perSecond = 0.7F};
}

} // namespace

void buildChampions(Scene& scene, Object& page) {
    const Store& store = scene.game().store();
    const int competition = store.getInt("Objects") - WinnerPlayerContent::firstCompetition;
    if (competition < 0 || competition >= static_cast<int>(squadKeys.size())) {
        return; // The big prize shows its trophy alone.
    }
    const auto index = static_cast<std::size_t>(competition);
    const SquadKey& row = squadKeys[index];
    const int value = store.getInt(row.key);
    const Team* team = row.list->at(value);
    const Kit* home = team ? homeKitOf(team->id) : nullptr;
    if (!home) {
        return;
    }
    const auto position = static_cast<std::size_t>(value - 1);
    const auto only = [&](Material material) {
        Materials materials(static_cast<std::size_t>(row.list->size()));
        materials[position] = makeMaterial(std::move(material));
        return materials;
    };

    Object& frame = ui::addFrame(page, ui::fill(), "champions");
    frame.add<ui::Stage>({.eye = {0, 1.6F, -16},
                          .target = {0, 1.3F, 0},
                          .lens = {.fieldOfView = 30},
                          .lighting = {.sunDirection = {0.25F, -0.8F, 0.55F},
                                       .sun = {0.5F, 0.48F, 0.42F},
                                       .ambient = {0.62F, 0.65F, 0.74F},
                                       .rim = {0.3F, 0.34F, 0.42F}}});
    auto& content = frame.add<WinnerPlayerContent>();
    Squad& squad = content.squads[index];
    Objects& group = content.groups[index];
    podium(frame);

    const art::Kit kit = figureKit(*home);
    const art::Kit keeperKit = figureKit(chaman::keeperKit(*home));
    const Lineup lineup(art::FigureLook{.kit = kit, .turnToCamera = 90}, keeperKit, skinOf(team));
    const auto at = places();
    for (std::size_t i = 0; i < at.size(); ++i) {
        Object& holder = frame.addChild("champion", at[i] + Vec3{0, figureHalfHeight * squadScale, 0});
        holder.setLocalScale(Vec3{squadScale});
        const bool keeper = i >= WinnerPlayerContent::outfieldPlayers;
        art::Figure figure = keeper ? lineup.keeper(holder) : lineup.player(holder, static_cast<int>(i));
        // The champions do not stand still: they cheer.
        figure.animator.setEnabled(true);
        figure.animator.hold(art::PoseKind::cheer);
        (keeper ? squad.keepers : squad.outfield).emplace_back(figure.shirt.object());
        group.emplace_back(holder);
        holder.hide();
    }
    squad.outfieldMaterials = only({.texture = art::shirtPicture(kit)});
    squad.keeperMaterials = only({.texture = art::shirtPicture(keeperKit)});

    Object& name = ui::addFrame(page, ui::bottom(0, 136, {400, 44}), "champion");
    Object& flag = ui::addFrame(name, ui::right(0, 0, {60, 44}), "flag");
    squad.flagMaterials = only({.texture = emblemOf(*team, home)});
    art::image(flag, ui::fill(), emblemOf(*team, home));
    squad.flag = flag.findBelow<ui::Image>()->object();
    squad.label = art::label(name, ui::inset(0, 76, 0, 0), team->label,
                             art::aligned(art::sized(art::style::heading, 34), Align::right));
    group.emplace_back(name);
    name.hide();

    confetti(frame, *home);

    Object& banners = frame.addChild("banners");
    squad.teams.resize(static_cast<std::size_t>(row.list->size()));
    squad.teams[position] = banner(banners, *team, *home);
    squad.teams[position]->hide();
    group.emplace_back(banners);
    banners.hide();
}

} // namespace chaman::dressing
