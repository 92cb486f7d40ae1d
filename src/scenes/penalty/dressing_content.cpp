#include "scenes/penalty/dressing_content.h"

#include "art/crests.h"
#include "art/flags.h"
#include "art/theme.h"
#include "kits/team_kits.h"
#include "penalty/goal_keeper_horizontal_fly.h"
#include "penalty/keeper_dressing.h"
#include "penalty/shoot_dressing.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "platform/ui/control.h"
#include "platform/ui/frame.h"
#include "platform/ui/graphics.h"
#include "scenes/penalty/trainer_figure.h"
#include "shared/teams.h"

#include <algorithm>
#include <array>

namespace chaman {

namespace {
namespace palette = art::palette;

constexpr Vec2 cardSize{300, 60};
constexpr float flagSide = 44;

/// Five banners along the front of a stand, one for each cheer; the first is up until the menu says otherwise.
dressing::Group cheers(Scene& scene, Vec3 at, float facing) {
    const std::array<Color, ShootTraningItemChangeInGame::cheers> colours{
        palette::pomegranate, palette::saffron, palette::turquoise, palette::cream, palette::azure};
    dressing::Group banners;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        Object& banner = scene.add("Cheer" + std::to_string(i + 1), at);
        banner.setLocalEuler({0, facing, 0});
        MeshBuilder cloth;
        for (int stripe = 0; stripe < 5; ++stripe) {
            cloth.color(stripe % 2 ? colours[i] : colours[(i + 2) % colours.size()])
                .at({-12.0F + 6.0F * static_cast<float>(stripe), 0, 0})
                .quad(Vec2{6, 1.4F});
        }
        banner.add<Renderer>(cloth.mesh(), Material{.lit = false, .twoSided = true});
        banner.setShown(i == 0);
        banners.emplace_back(banner);
    }
    return banners;
}

Picture badgeOf(const Team& team, bool nation) {
    if (nation) {
        if (Picture flag = art::flagPicture(team.id)) {
            return flag;
        }
    }
    const Kit* kit = homeKitOf(team.id);
    return art::crestPicture(team.id, kit ? kit->shirt : palette::lapis, kit ? kit->second : palette::cream);
}

dressing::Materials badges(const TeamList& list, bool nation) {
    dressing::Materials all;
    for (const Team& team : list.teams.first(ShootTraningItemChangeInGame::teams)) {
        all.push_back(makeMaterial({.texture = badgeOf(team, nation)}));
    }
    return all;
}

/// Each team's kit, or its keeper's; a team without one keeps what is worn.
dressing::Materials kits(const TeamList& list, bool keeper) {
    dressing::Materials all;
    for (const Team& team : list.teams.first(ShootTraningItemChangeInGame::teams)) {
        const Kit* kit = homeKitOf(team.id);
        all.push_back(kit ? kitMaterial(worn(keeper ? keeperKit(*kit) : *kit)) : MaterialPtr{});
    }
    return all;
}

/// A card with a team's badge and name, the first team of the list until the store picks another.
struct TeamCard {
    Ref<Object> card;
    Ref<ui::Image> flag;
    Ref<Text> name;
    dressing::Group chips; ///< One stripe in each team's colour, under the name.
};

/// On a plate of its own, or on `onto`'s, to share a place with another card.
TeamCard teamCard(Object& screen, ui::Box box, const TeamList& list, int position, bool nation, bool withChips,
                  Object* onto = nullptr) {
    TeamCard out;
    Object& card = onto ? *onto : art::plate(screen, box, palette::night.withAlpha(0.7F), 18);
    if (!onto) {
        card.add<ui::Cover>();
    }
    out.card = card;
    const Team& first = *list.at(position);
    out.flag = art::image(card, ui::right(10, 0, Vec2{flagSide}), badgeOf(first, nation));
    out.name = art::label(card, ui::left(10, 0, {cardSize.x - flagSide - 30, cardSize.y}), first.label,
                          art::sized(art::style::body, 22));
    if (withChips) {
        for (std::size_t i = 0; i < ShootTraningItemChangeInGame::teams; ++i) {
            const Kit* kit = homeKitOf(list.teams[i].id);
            Object& chip =
                art::plate(card, ui::bottomLeft(10, 4, {cardSize.x - 2 * 10, 4}), kit ? kit->shirt : palette::mist, 2);
            chip.setShown(static_cast<int>(i) == position - 1);
            out.chips.emplace_back(chip);
        }
    }
    return out;
}

TrainerSide sideOf(Store& store, std::string_view key, bool computer) {
    const auto& lists = ShootTraningItemChangeInGame::teamLists();
    const int chosen = store.getInt(key);
    const std::size_t list = chosen >= 1 && chosen <= static_cast<int>(lists.size()) ? chosen - 1 : 0;
    const int position = computer ? computerPosition(*lists[list]) : 1;
    // The first two lists are clubs, the last two nations.
    return {.list = lists[list], .team = lists[list]->at(position), .nations = list >= 2};
}

} // namespace

int computerPosition(const TeamList& list) {
    const TeamList& home = TrainerClubNames;
    if (&list == &home) {
        return 2;
    }
    for (int position = 2; position <= list.size(); ++position) {
        const bool fromHome = std::ranges::any_of(
            home.teams, [&list, position](const Team& team) { return team.id == list.at(position)->id; });
        if (!fromHome) {
            return position;
        }
    }
    return 2;
}

TrainerSide userSide(Store& store) {
    return sideOf(store, "Objects", false);
}

TrainerSide computerSide(Store& store) {
    return sideOf(store, "CpuTraningObjects", true);
}

art::Kit worn(const Kit& kit) {
    return {.shirt = kit.shirt,
            .second = kit.second,
            .shorts = kit.shorts,
            .socks = kit.socks,
            .pattern = static_cast<art::KitPattern>(kit.pattern)};
}

void dressKeepingPractice(Scene& scene, const std::vector<Ref<Renderer>>& keeperKit) {
    Object& screen = scene.screen();
    // The back view looks down the pitch at the far stand.
    dressing::Group cheer = cheers(scene, {0, 10.5F, -62.2F}, 180);
    // The user's club on the right, the computer's on the left; at home or from Asia.
    // Built for the lists that the training page shows; the table dresses them again only for keys it knows.
    Store& store = scene.game().store();
    const TrainerSide mine = userSide(store);
    const TrainerSide theirs = computerSide(store);
    TeamCard user = teamCard(screen, ui::bottom(170, 32, cardSize), *mine.list, 1, mine.nations, true);
    TeamCard cpu = teamCard(screen, ui::bottom(-170, 32, cardSize), *theirs.list, computerPosition(*theirs.list),
                            theirs.nations, false);
    TeamCard asian =
        teamCard(screen, {}, AsianCupClubNames, computerPosition(AsianCupClubNames), false, false, cpu.card.get());
    asian.flag->object().hide();
    asian.name->object().hide();
    const auto objectOf = [](auto& ref) { return Ref<Object>(ref->object()); };
    scene.add("KeeperDressing")
        .add<GoalerTraningItemChangeInGame>({.PlayerTraningtextchange = user.name,
                                             .CpuTraningtextchange = cpu.name,
                                             .CpuTraningAfctextchange = asian.name,
                                             .PlayerTraningflag = user.flag,
                                             .PlayerTraningflagmat = badges(TrainerClubNames, false),
                                             .PlayerTraningdress = keeperKit,
                                             .PlayerTraningmat = kits(TrainerClubNames, true),
                                             .CpuTraningflag = cpu.flag,
                                             .CpuTraningflagmat = badges(TrainerClubNames, false),
                                             .CpuTraningAfcflag = asian.flag,
                                             .CpuTraningAfcflagmat = badges(AsianCupClubNames, false),
                                             .CpuTraningContent = {objectOf(cpu.flag), objectOf(cpu.name)},
                                             .CpuTraningAfcContent = {objectOf(asian.flag), objectOf(asian.name)},
                                             .A = user.chips,
                                             .Tashvigh = cheer});
}

void dressMatchKeeper(Scene& scene, const TrainerFigure& keeper) {
    Store& store = scene.game().store();
    const auto outfit = [&keeper](const TrainerSide& side) {
        const Kit* kit = homeKitOf(side.team->id);
        return kit ? outfitOf(keeper, worn(keeperKit(*kit))) : FigureOutfit{};
    };
    const FigureOutfit user = outfit(userSide(store));
    const FigureOutfit computer = outfit(computerSide(store));
    GoalKeeperHorizontalFly::shared(scene.game())
        .EventChangeIsAIControl.subscribe(scene.root(), [keeper, user, computer](bool computerKeeps) {
            const FigureOutfit& worn = computerKeeps ? computer : user;
            if (worn.arm) {
                wear(keeper, worn);
            }
        });
}

void dressShootingPractice(Scene& scene, const std::vector<Ref<Renderer>>& wallShirts) {
    Object& screen = scene.screen();
    // In front of the lowest tiers behind the goal, where the shooter sees it over the bar.
    dressing::Group cheer = cheers(scene, {0, 2.6F, 13.4F}, 0);
    ShootTraningItemChangeInGame::Settings settings{.Tashvigh = cheer};
    const auto& lists = ShootTraningItemChangeInGame::teamLists();
    for (std::size_t list = 0; list < ShootTraningItemChangeInGame::lists; ++list) {
        const bool nations = list >= 2;
        const TeamList& teams = *lists[list];
        // The user's card under the exit button, the computer's under it.
        TeamCard user = teamCard(screen, ui::topRight(24, 112, cardSize), teams, 1, nations, true);
        TeamCard cpu =
            teamCard(screen, ui::topRight(24, 184, cardSize), teams, computerPosition(teams), nations, false);
        auto& player = settings.player[list];
        player.textchange = user.name;
        player.flag = user.flag;
        player.flagmat = badges(teams, nations);
        player.teams = user.chips;
        // The card and its pieces are what the list shows.
        player.content = {user.card, Ref<Object>(user.flag->object()), Ref<Object>(user.name->object())};
        // The group's other places hold nothing that a player would have to make sense of.
        for (std::size_t place = player.content.size(); place < ShootTraningItemChangeInGame::userContent; ++place) {
            player.content.emplace_back(ui::addFrame(*user.card, ui::fill()));
        }
        auto& computer = settings.cpu[list];
        computer.textchange = cpu.name;
        computer.dress = wallShirts;
        computer.mat = kits(teams, false);
        computer.flag = cpu.flag;
        computer.flagmat = badges(teams, nations);
        computer.content = {cpu.card, Ref<Object>(cpu.name->object())};
        if (list > 0) {
            user.card->hide();
            cpu.card->hide();
        }
    }
    scene.add("ShootDressing").add<ShootTraningItemChangeInGame>(std::move(settings));
}

void dressWatching(Scene& scene) {
    Object& screen = scene.screen();
    // Both sides come from the lists that the training page shows, as in the shooting practice: the shooter is the
    // user's side, the keeper the computer's.
    const TextStyle role = art::sized(art::style::body, 20);
    const auto side = [&](ui::Box box, ui::Box caption, const TrainerSide& team, int position, std::string_view what) {
        teamCard(screen, box, *team.list, position, team.nations, false);
        Object& tag = art::plate(screen, caption, palette::turquoise, 16);
        art::label(tag, ui::fill(), what, role);
    };
    Store& store = scene.game().store();
    // Under the heading, one card a side: the shooter's on the right, where the reading starts.
    side(ui::topRight(24, 144, cardSize), ui::topRight(40, 108, {136, 40}), userSide(store), 1, "شوت‌زن");
    const TrainerSide keeper = computerSide(store);
    side(ui::topLeft(24, 144, cardSize), ui::topLeft(40, 108, {136, 40}), keeper, computerPosition(*keeper.list),
         "دروازه‌بان");
}

} // namespace chaman
