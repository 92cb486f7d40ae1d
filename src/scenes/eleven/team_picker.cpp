#include "art/theme.h"
#include "eleven/choose_team.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "scenes/eleven/eleven_scenes.h"
#include "scenes/eleven/eleven_teams.h"
#include "shared/click.h"
#include "shared/counters.h"
#include "shared/keys.h"
#include "shell/small_components.h"

namespace chaman {
namespace {

using namespace art;

constexpr Vec2 shieldTile{128, 150};
constexpr float rowGap = 12;

struct Side {
    std::string_view key;
    std::string_view title;
    std::string_view prefix;
    float top;
};

constexpr std::array sides{
    Side{ChooseTeam::homeKey, "تیم شما", "eleven.home.", 130},
    Side{ChooseTeam::awayKey, "تیم حریف", "eleven.away.", 368},
};

void addShield(Object& row, ChooseTeam& chooser, const ElevenTeam& team, int index, std::string_view prefix) {
    const ui::Grid grid{.columns = static_cast<int>(elevenTeams().size()), .cell = shieldTile, .gap = {rowGap, 0}};
    Tile shieldTile = tile(row, std::string(prefix) + std::string(team.name), grid.at(index), palette::azure);
    auto& shield = shieldTile.face.add<ShieldMenu>();
    shield.nameTeam = std::string(team.name);
    Object& rim = addFrame(shieldTile.face, ui::fill(0));
    shield.rim = rim.add<ui::Plate>(
        ui::Plate::Settings{.color = transparent, .radius = 16, .border = 6, .borderColor = transparent});
    // The crest and, beside it, the kit that the side will wear.
    image(shieldTile.face, ui::topRight(8, 10, {62, 76}), shieldPicture(team.name));
    image(shieldTile.face, ui::topLeft(6, 22, {54, 54}), shirtIcon(team.name));
    label(shieldTile.face, ui::bottom(0, 6, {120, 34}), team.label, sized(style::heading, 22));
    chooser.shields.emplace_back(shield);
    shieldTile.button.then([&chooser, &shield] { chooser.pick(shield); });
}

ChooseTeam& addSide(Object& screen, const Side& side) {
    Object& panel = card(screen, ui::topStrip(side.top, 224, 48));
    label(panel, ui::topRight(24, 8, {400, 40}), side.title, aligned(style::heading, Align::right));
    Object& row = addFrame(panel, ui::inset(56, 16, 10, 16), "row");
    auto& chooser = panel.add<ChooseTeam>();
    chooser.localOrVisit = std::string(side.key);
    chooser.normalMaterial = {.color = transparent};
    chooser.selectMaterial = {.color = palette::saffron};
    int index = 0;
    for (const ElevenTeam& team : elevenTeams()) {
        addShield(row, chooser, team, index++, side.prefix);
    }
    return chooser;
}

/// Shows the starting picks before the user touches anything.
class FirstPicks : public Component {
public:
    std::vector<Ref<ChooseTeam>> choosers;

    void onStart() override {
        for (const Ref<ChooseTeam>& chooser : choosers) {
            for (const Ref<ShieldMenu>& shield : chooser->shields) {
                if (shield->nameTeam == chooser->Selected) {
                    chooser->pick(*shield);
                }
            }
        }
    }
};

/// Two sides in one kit, or in kits much alike, cannot be told apart: the match waits until the visitors wear another,
/// and says so.
class DifferentKits : public Component {
public:
    std::vector<Ref<ChooseTeam>> choosers;
    Ref<ui::Button> play;
    Ref<Object> note;

    void onUpdate() override {
        const bool alike = choosers.size() == 2 && choosers[0] && choosers[1] && lookAlike();
        play->setInteractable(!alike);
        note->setShown(alike);
    }

private:
    bool lookAlike() const {
        const ElevenTeam* home = elevenTeam(choosers[0]->Selected);
        const ElevenTeam* away = elevenTeam(choosers[1]->Selected);
        return home && away ? kitsLookAlike(*home, *away) : choosers[0]->Selected == choosers[1]->Selected;
    }
};

/// The page's top bar, as every menu page has it: the player's name, coins and gems.
class PickerBar : public Component {
public:
    explicit PickerBar(const TopBar& bar) : bar_(bar) {}

    void onStart() override {
        bar_.name.setText(store().getString(key::playerName));
        // The wallet as it is saved: this page may be the first that the game opens, before any that loads it.
        auto& wallet = game().state<WalletCounters>();
        wallet.coins.load(store());
        wallet.gems.load(store());
    }

    void onUpdate() override {
        const auto& wallet = game().state<WalletCounters>();
        bar_.coins.setNumber(wallet.coins.value());
        bar_.gems.setNumber(wallet.gems.value());
    }

private:
    TopBar bar_;
};

} // namespace

void buildTeamPicker(Scene& scene) {
    Object& screen = scene.screen();
    backdrop(screen);
    auto& leave = screen.add<main>();
    screen.add<PickerBar>(topBar(screen, "بازی یازده نفره"));
    backButton(screen).then(leave, &main::BackMenu).then(click(scene));
    std::vector<Ref<ChooseTeam>> choosers;
    choosers.reserve(sides.size());
    for (const Side& side : sides) {
        choosers.emplace_back(addSide(screen, side));
    }
    // After the pickers, so that they have made their first choice when it starts.
    screen.add<FirstPicks>().choosers = choosers;
    auto& play = button(screen, "eleven.play", ui::bottom(0, 24, {320, 88}), {"شروع بازی", "play", Tone::main})
                     .then([choosers] {
                         for (const Ref<ChooseTeam>& chooser : choosers) {
                             chooser->play();
                         }
                     })
                     .then(click(scene))
                     .prefer();
    auto& kits = screen.add<DifferentKits>();
    kits.choosers = choosers;
    kits.play = play;
    // Beside the play button it refuses, on a dark plate, in the match's saffron and as large as the side names.
    Object& plate = art::plate(screen, ui::bottomRight(24, 16, {430, 104}), palette::night.withAlpha(0.8F), 20);
    TextStyle warning = colored(sized(style::heading, 27), palette::saffron);
    warning.wraps = true;
    label(plate, ui::fill(), "لباس دو تیم شبیه هم است: برای حریف رنگ دیگری بردار.", warning);
    kits.note = plate;
}

} // namespace chaman
