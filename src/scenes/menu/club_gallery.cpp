// The club gallery in the showcase: the sixteen clubs that the computer may wear, each with its player and a page.
#include "art/face.h"
#include "art/figure.h"
#include "art/kit.h"
#include "kits/team_kits.h"
#include "platform/store/store.h"
#include "scenes/menu/competition_pages.h"
#include "shared/show.h"
#include "teams/change_cpu.h"

#include <algorithm>

namespace chaman::menu {

namespace {

using art::Tone;
using namespace art::palette;

/// The gallery's clubs as positions of the domestic list, whose names the shop and the matches show: the gallery
/// keeps its own order, which differs at a few places.
constexpr std::array<int, ChangeCpu::clubs> trainerPosition{1, 2, 3, 4, 5, 6, 7, 10, 8, 9, 11, 12, 14, 13, 15, 16};

constexpr Vec2 playerCard{232, 320};
constexpr int tileColumns = 8;
constexpr Vec2 tileSize{116, 128};
constexpr float tileGap = 8;

const Team& clubOf(int club) {
    return *DomesticClubNames.at(trainerPosition[static_cast<std::size_t>(club - 1)]);
}

Kit kitOf(int club) {
    const Kit* kit = homeKitOf(clubOf(club).id);
    return kit ? *kit : Kit{.shirt = lapis, .second = cream, .shorts = cream, .socks = lapis};
}

art::Kit figureKit(int club) {
    const Kit kit = kitOf(club);
    return {.shirt = kit.shirt,
            .second = kit.second,
            .shorts = kit.shorts,
            .socks = kit.socks,
            .pattern = static_cast<art::KitPattern>(kit.pattern)};
}

/// The game's own figure on the stand, in the kit of the club whose player stands there: one figure for all
/// sixteen, dressed afresh when the choice changes.
class StandFigure : public Component {
public:
    StandFigure(Object& stage, Object& holder, const art::FigureLook& look, Renderer& shirt, Objects players)
        : stage_(stage), shirt_(shirt), look_(look), players_(std::move(players)) {
        for (const char* limb : {"armLeft", "armRight", "legLeft", "legRight"}) {
            Object* joint = holder.findDescendant(limb);
            Object* mesh = joint ? joint->findDescendant("mesh") : nullptr;
            if (mesh) {
                limbs_.emplace_back(mesh->get<Renderer>());
            }
        }
        for (int club = 1; club <= ChangeCpu::clubs; ++club) {
            shirts_.push_back(makeMaterial({.texture = art::shirtPicture(figureKit(club))}));
        }
    }

    void onUpdate() override {
        int shown = 0;
        for (std::size_t i = 0; i < players_.size(); ++i) {
            if (const Object* player = players_[i].get(); player && player->shown()) {
                shown = static_cast<int>(i) + 1;
            }
        }
        setShown(stage_, shown > 0);
        if (shown == 0 || shown == dressed_) {
            return;
        }
        dressed_ = shown;
        if (Renderer* shirt = shirt_.get()) {
            shirt->setMaterial(shirts_[static_cast<std::size_t>(shown - 1)]);
        }
        look_.kit = figureKit(shown);
        const art::FigureMeshes meshes = art::figureMeshes(look_);
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            if (Renderer* limb = limbs_[i].get()) {
                limb->setMesh(i < 2 ? meshes.arm : meshes.leg);
            }
        }
    }

private:
    Ref<Object> stage_;
    Ref<Renderer> shirt_;
    art::FigureLook look_;
    Objects players_;
    std::vector<Ref<Renderer>> limbs_;
    std::vector<MaterialPtr> shirts_;
    int dressed_ = 0;
};

struct StandParts {
    Object& stage;
    Object& holder;
    art::FigureLook look;
    Renderer& shirt;
};

/// The stand's figure, built before the clubs' own corners so that their buttons lie over it.
StandParts addStandFigure(Object& stand) {
    Object& stage = ui::addFrame(stand, ui::inset(8, 8, 8, 8), "figure");
    stage.add<ui::Stage>({.eye = {0.3F, 0.15F, -10}, .target = {0.3F, 0.15F, 0}, .lens = {.fieldOfView = 19}});
    Object& holder = stage.addChild("player");
    const art::FigureLook look{.kit = figureKit(1), .face = {}, .facing = 1, .turnToCamera = 70};
    const art::Figure figure = art::buildFigure(holder, look);
    stage.hide();
    return {stage, holder, look, figure.shirt};
}

/// The club's place on the stand, over the figure: the corner button that opens its page. The player's parts are
/// the figure's, which its kit dresses.
ChangeCpu::ClubPlayer addPlayer(Object& stand, ChangeCpu& gallery, int club) {
    ChangeCpu::ClubPlayer player;
    Object& root = ui::addFrame(stand, ui::fill(), "ClubPlayer" + std::to_string(club));
    for (std::size_t i = 0; i < player.parts.size(); ++i) {
        player.parts[i] = ui::addFrame(root, ui::fill(), "part");
    }
    player.root = root;
    // Its page opens from the stand's corner, so only the club in view has the button.
    auto& edit = art::button(root, "showcase.club." + std::to_string(club) + ".info", ui::topRight(8, 8, {64, 64}),
                             {.icon = "info", .tone = Tone::quiet})
                     .then(gallery, &ChangeCpu::Edit, club);
    player.edit = edit.object();
    root.hide();
    return player;
}

/// The club's page, in place of the list: its crest, its name and its kit.
Object& addDetail(Object& gallery, ChangeCpu& clubs, int club) {
    const Team& team = clubOf(club);
    Object& page = art::card(gallery, ui::inset(0, 0, 0, playerCard.x + 16), lapis.lighter(0.1F));
    page.add<ui::Cover>();
    art::image(page, ui::right(40, 0, {200, 200}), teamBadge(DomesticClubNames, trainerPosition[club - 1]));
    art::label(page, ui::topRight(272, 48, {480, 64}), team.label,
               art::aligned(art::sized(art::style::title, 48), Align::right));
    art::label(page, ui::topRight(272, 128, {480, 48}),
               "بازیکن این باشگاه در لباس خانگی‌اش",
               art::aligned(art::style::body, Align::right));
    // At the page's left end, clear of the caption's line.
    art::image(page, ui::left(40, -16, {180, 144}), art::icon("shirt"), kitOf(club).shirt);
    art::button(page, "showcase.club." + std::to_string(club) + ".back", ui::bottomLeft(24, 24, {200, 72}),
                {.text = "بازگشت", .icon = "back", .tone = Tone::quiet})
        .then(clubs, &ChangeCpu::Back, club)
        // Escape and the keys' first focus go back to the gallery, not out of the showcase.
        .setShortcut(Key::escape)
        .prefer();
    page.hide();
    return page;
}

/// The tick on the club that the computer wears.
class ChosenClub : public Component {
public:
    explicit ChosenClub(Objects ticks) : ticks_(std::move(ticks)) {}

    void onUpdate() override {
        const int club = store().getInt("Cpudress");
        for (std::size_t i = 0; i < ticks_.size(); ++i) {
            setShown(ticks_[i], static_cast<int>(i) + 1 == club);
        }
    }

private:
    Objects ticks_;
};

/// While no club's player stands in it, the stand says how to call one.
class EmptyStand : public Component {
public:
    EmptyStand(Ref<Object> hint, Objects players) : hint_(std::move(hint)), players_(std::move(players)) {}

    void onUpdate() override {
        setShown(hint_, std::ranges::none_of(players_, [](const Ref<Object>& player) {
                     const Object* shown = player.get();
                     return shown && shown->shown();
                 }));
    }

private:
    Ref<Object> hint_;
    Objects players_;
};

} // namespace

void addClubGallery(MenuContext& context, Object& room, Object& pages) {
    Object& gallery = ui::addFrame(room, ui::fill(), "club gallery");
    ChangeCpu& clubs = context.parts.rules->add<ChangeCpu>();
    ChangeCpu::Settings& view = clubs.settings();

    Object& stand = art::well(gallery, ui::left(0, 0, playerCard));
    Object& hint = ui::addFrame(stand, ui::fill(), "empty stand");
    art::image(hint, ui::top(0, 72, {96, 96}), art::icon("shirt"), mist);
    art::label(hint, ui::topStrip(184, 64, 16),
               "بازیکن باشگاهی که بزنی اینجا می‌ایستد",
               art::aligned(art::style::caption, Align::centre));
    const StandParts figure = addStandFigure(stand);
    Object& list = ui::addFrame(gallery, ui::inset(0, 0, 0, playerCard.x + 16), "TeamPanel");
    art::label(list, ui::topStrip(0, 40, 0), "باشگاهی را بزن تا بازیکن و لباسش را ببینی",
               art::aligned(art::style::heading, Align::right));
    Objects ticks;
    const ui::Grid grid{.columns = tileColumns, .cell = tileSize, .gap = {tileGap, tileGap}, .top = 48};
    for (int club = 1; club <= ChangeCpu::clubs; ++club) {
        auto& tile = teamTile(list, "showcase.club." + std::to_string(club), grid.at(club - 1), DomesticClubNames,
                              trainerPosition[static_cast<std::size_t>(club - 1)])
                         .then(clubs, &ChangeCpu::Club, club);
        ticks.push_back(art::image(tile.object(), ui::topLeft(-6, -6, {32, 32}), art::icon("tick"), saffron).object());
        ChangeCpu::ClubPlayer& player = view.players[static_cast<std::size_t>(club - 1)];
        player = addPlayer(stand, clubs, club);
        player.detail = addDetail(pages, clubs, club);
    }
    view.teamPanel = list;
    gallery.add<ChosenClub>(std::move(ticks));
    Objects players;
    for (const ChangeCpu::ClubPlayer& player : view.players) {
        players.push_back(player.root);
    }
    stand.add<StandFigure>(figure.stage, figure.holder, figure.look, figure.shirt, players);
    gallery.add<EmptyStand>(hint, std::move(players));
}

} // namespace chaman::menu
