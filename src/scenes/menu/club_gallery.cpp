// The club gallery in the showcase: the sixteen clubs that the computer may wear, each with its player and a page.
#include "art/face.h"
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
/// The player stands a little left of the card's middle, clear of its page's button in the corner.
constexpr float figureShift = -16;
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

/// The club's player: a face over the shirt, on shoes of the club's socks; its page opens from its corner.
ChangeCpu::ClubPlayer addPlayer(Object& stand, ChangeCpu& gallery, int club) {
    ChangeCpu::ClubPlayer player;
    Object& root = ui::addFrame(stand, ui::fill(), "ClubPlayer" + std::to_string(club));
    const Kit kit = kitOf(club);
    // Drawn flat, as the menu's pictures are: shirt and shorts in the club's colours under a round head.
    art::plate(root, ui::top(figureShift, 196, {112, 56}), kit.shorts, 16);
    art::image(root, ui::top(figureShift, 112, {168, 112}), art::icon("shirt"), kit.shirt);
    art::image(root, ui::top(figureShift, 140, {48, 48}), teamBadge(DomesticClubNames, trainerPosition[club - 1]));
    Object& head = art::plate(root, ui::top(figureShift, 24, {96, 96}), art::skin::tan, 48);
    for (float eye : {-18.0F, 18.0F}) {
        art::plate(head, ui::centre(eye, -6, {14, 18}), night, 7);
    }
    art::plate(head, ui::centre(0, 22, {36, 8}), pomegranate.darker(0.3F), 4);
    const std::array<Object*, ChangeCpu::partCount> parts{
        &head,
        &ui::addFrame(head, ui::fill(), "mask"),
        &art::plate(root, ui::top(figureShift, 12, {104, 32}), kit.second, 16),
        &art::image(root, ui::top(figureShift - 34, 256, {56, 44}), art::icon("boot"), kit.socks).object(),
        &art::image(root, ui::top(figureShift + 34, 256, {56, 44}), art::icon("boot"), kit.socks).object(),
        &ui::addFrame(head, ui::fill(), "glasses"),
    };
    for (std::size_t i = 0; i < parts.size(); ++i) {
        player.parts[i] = *parts[i];
    }
    player.root = root;
    // Its page opens from the player's corner, so only the club in view has the button.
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
        .then(clubs, &ChangeCpu::Back, club);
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

void addClubGallery(MenuContext& context, Object& room) {
    Object& gallery = ui::addFrame(room, ui::fill(), "club gallery");
    ChangeCpu& clubs = context.parts.rules->add<ChangeCpu>();
    ChangeCpu::Settings& view = clubs.settings();

    Object& stand = art::well(gallery, ui::left(0, 0, playerCard));
    Object& hint = ui::addFrame(stand, ui::fill(), "empty stand");
    art::image(hint, ui::top(0, 72, {96, 96}), art::icon("shirt"), mist);
    art::label(hint, ui::topStrip(184, 64, 16),
               "بازیکن باشگاهی که بزنی اینجا می‌ایستد",
               art::aligned(art::style::caption, Align::centre));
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
        player.detail = addDetail(gallery, clubs, club);
    }
    view.teamPanel = list;
    gallery.add<ChosenClub>(std::move(ticks));
    Objects players;
    for (const ChangeCpu::ClubPlayer& player : view.players) {
        players.push_back(player.root);
    }
    gallery.add<EmptyStand>(hint, std::move(players));
}

} // namespace chaman::menu
