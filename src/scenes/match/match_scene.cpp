#include "scenes/match/match_scene.h"

#include "art/match_signs.h"
#include "art/palette.h"
#include "match/counter_controller.h"
#include "match/game_controller.h"
#include "match/game_controller_state.h"
#include "match/pause_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/renderer.h"
#include "platform/input/input.h"
#include "platform/physics/body.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "platform/ui/canvas.h"
#include "scenes/match/dressing.h"
#include "scenes/match/match_parts.h"
#include "scenes/match/results_wiring.h"
#include "shared/keys.h"
#include "shared/scene_names.h"
#include "shared/show.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace chaman {

namespace match_parts {

namespace {

namespace palette = art::palette;
using art::KitPattern;

/// The computer's kits where it plays as no team, one for each stage of the big prize; none is red, the player's own.
// clang-format off
constexpr std::array opponentKits{
    //       shirt                      second                   shorts            socks              pattern
    art::Kit{palette::lapis.lighter(0.1F), palette::saffron,      palette::night,   palette::saffron,  KitPattern::stripes},
    art::Kit{palette::turquoise,        palette::cream,          palette::cream,   palette::turquoise, KitPattern::hoops},
    art::Kit{palette::night,            palette::saffron,        palette::night,   palette::night,    KitPattern::sash},
    art::Kit{palette::saffron,          palette::night,          palette::night,   palette::saffron,  KitPattern::plain},
    art::Kit{palette::turf,             palette::cream,          palette::cream,   palette::turf,     KitPattern::halves},
    art::Kit{palette::cream,            palette::azure,          palette::azure,   palette::cream,    KitPattern::stripes},
    art::Kit{Color::hex(0x6B3FA0),      palette::cream,          palette::night,   Color::hex(0x6B3FA0), KitPattern::plain},
    art::Kit{Color::hex(0xF07D1A),      palette::night,          palette::cream,   Color::hex(0xF07D1A), KitPattern::hoops},
    art::Kit{palette::mist,             palette::night,          palette::night,   palette::mist,     KitPattern::sash},
};
// clang-format on

} // namespace

Sides sidesFor(const MatchSetup& setup) {
    Sides sides;
    sides.player.kit = {.shirt = palette::pomegranate,
                        .second = palette::cream,
                        .shorts = palette::cream,
                        .socks = palette::pomegranate,
                        .pattern = KitPattern::plain};
    // Each stage brings another opponent: face, kit and crest.
    const auto opponents = art::opponentFaces();
    sides.opponent = std::max(setup.stage - 1, 0);
    sides.cpu.kit = opponentKits[static_cast<std::size_t>(sides.opponent) % opponentKits.size()];
    sides.cpu.facing = -1;
    sides.cpu.face = opponents[static_cast<std::size_t>(sides.opponent) % opponents.size()];
    sides.stadium.homeFans = {palette::pomegranate, palette::cream, palette::pomegranate.darker(0.2F)};
    sides.stadium.awayFans = {sides.opponent == 0 ? palette::lapis.lighter(0.2F) : sides.cpu.kit.shirt,
                              sides.cpu.kit.second};
    return sides;
}

} // namespace match_parts

namespace {

using namespace match_parts;

/// The side that scored cheers until the restart, and the winner cheers once the match is over.
class Celebration : public Component {
public:
    Celebration(Ref<art::FigureAnimator> player, Ref<art::FigureAnimator> cpu)
        : player_(std::move(player)), cpu_(std::move(cpu)) {}

    void onUpdate() override {
        const auto& match = game().state<GameControllerState>();
        if (match.playerGoals != playerGoals_ || match.cpuGoals != cpuGoals_) {
            playerScoredLast_ = match.playerGoals != playerGoals_;
            playerGoals_ = match.playerGoals;
            cpuGoals_ = match.cpuGoals;
        }
        const bool goal = match.isGoalTransition;
        cheer(player_, (goal && playerScoredLast_) || (match.gameIsFinished && match.playerGoals > match.cpuGoals));
        cheer(cpu_, (goal && !playerScoredLast_) || (match.gameIsFinished && match.cpuGoals > match.playerGoals));
    }

private:
    static void cheer(const Ref<art::FigureAnimator>& figure, bool cheers) {
        if (art::FigureAnimator* animator = figure.get()) {
            animator->hold(cheers ? std::optional{art::PoseKind::cheer} : std::nullopt);
        }
    }

    Ref<art::FigureAnimator> player_;
    Ref<art::FigureAnimator> cpu_;
    int playerGoals_ = 0;
    int cpuGoals_ = 0;
    bool playerScoredLast_ = false;
};

void wireController(Scene& scene, Object& ball, const Screen& screen, const ResultPanels& results) {
    Object& holder = scene.add("GameController");
    holder.setTag("GameController");
    holder.add<AudioSource>();
    auto& controller = holder.add<GameController>();
    controller.startWistle = Clip{"whistle/start"};
    controller.endWistle = Clip{"whistle/end"};
    controller.goalReceived = {Clip{"crowd/groan"}};
    controller.goalLanded = {Clip{"crowd/cheer"}};
    controller.counter = [](Object& parent) -> Object& {
        Object& sign = art::makeCountdownSign(parent);
        sign.add<CounterController>().number = art::countdownPictures();
        return sign;
    };
    controller.goalPlane = [](Object& parent) -> Object& { return art::makeGoalBanner(parent); };
    controller.hudPlayerGoals = screen.playerGoals;
    controller.hudCpuGoals = screen.cpuGoals;
    controller.hudGameTime = screen.clock;
    controller.ball = ball;
    controller.GameFinishPlane = screen.finishPlane;
    controller.gameFinishStatusImage = screen.finishImage;
    controller.statusImages = art::resultPictures();
    controller.child1 = results.playerWins.panel.object();
    controller.child2 = results.cpuWins.panel.object();
    controller.child3 = results.draw.panel.object();
    controller.block = screen.controls;
    controller.block2 = screen.shade;
}

} // namespace

namespace {

/// The pause's choices by the keys, as a panel's buttons are: Tab and the arrows walk them, and Enter presses the one
/// that wears the ring. Space is the jump, so a jump pressed by habit presses nothing here. The arrows play the match,
/// so until it is over the buttons' own walk is on only while the question before leaving is up.
class PauseKeys : public Component {
public:
    PauseKeys(Ref<PauseManager> pauses, std::vector<Ref<Object>> choices)
        : pauses_(std::move(pauses)), choices_(std::move(choices)) {}

    void onCreate() override {
        for (const Ref<Object>& choice : choices_) {
            rings_.emplace_back(ringOn(*choice));
        }
    }

    void onUpdate() override {
        PauseManager* pauses = pauses_.get();
        if (pauses == nullptr) {
            return;
        }
        const bool asking = pauses->asking && pauses->asking();
        const bool finished = game().state<GameControllerState>().gameIsFinished;
        // Once the match is over its controller hands the keys to the result panel.
        // Space is the jump while the match runs: over it the question hears only Enter. The result's panel takes
        // Space as Enter once it has slid in.
        if (!finished) {
            scene().canvas().setKeysNavigate(asking);
        }
        scene().canvas().setSpacePresses(finished);
        const bool walking = pauses->isPaused() && !asking && !finished;
        if (!walking) {
            focus_.reset();
        } else if (input().released(Key::escape) || input().pressed(Key::p)) {
            // Paused by a key: the ring shows at once where Enter would press.
            focus_ = 0;
        } else if (input().pressed(Key::r) && indexOf("Btn-Restart")) {
            // R paused a match with goals: the ring is on the restart that a second R would take.
            focus_ = indexOf("Btn-Restart");
        } else {
            walk(*pauses);
        }
        for (std::size_t i = 0; i < rings_.size(); ++i) {
            setShown(rings_[i], focus_ == i);
        }
    }

private:
    static Object& ringOn(Object& choice) {
        constexpr float radius = 0.78F;
        Object& ring = choice.addChild("focus", {0, 0, -0.05F});
        ring.add<Renderer>(
            MeshBuilder().detail(32).color(art::palette::cream).at(Vec3{0}, {90, 0, 0}).torus(radius, 0.06F).mesh(),
            Material{.lit = false});
        ring.hide();
        return ring;
    }

    std::optional<std::size_t> indexOf(std::string_view name) const {
        for (std::size_t i = 0; i < choices_.size(); ++i) {
            if (const Object* choice = choices_[i].get(); choice != nullptr && choice->name() == name) {
                return i;
            }
        }
        return std::nullopt;
    }

    void walk(PauseManager& pauses) {
        const std::size_t count = choices_.size();
        const bool next = input().pressed(Key::tab) || input().pressed(Key::left);
        const bool back = input().pressed(Key::right);
        if (next || back) {
            scene().canvas().useKeys();
            // The first stands at the right, as the row reads.
            focus_ = !focus_ ? 0 : next ? (*focus_ + 1) % count : (*focus_ + count - 1) % count;
        } else if (focus_ && input().pressed(Key::enter)) {
            scene().canvas().useKeys();
            choose(pauses, choices_[*focus_]->name());
        }
    }

    void choose(PauseManager& pauses, std::string_view name) {
        if (name == "Btn-Resume") {
            pauses.resume();
        } else if (name == "Btn-Restart") {
            pauses.resume();
            game().requestScene(scene().name());
        } else if (pauses.leave) {
            pauses.leave();
        } else {
            pauses.resume();
            game().requestScene(scene_name::menu);
        }
    }

    Ref<PauseManager> pauses_;
    std::vector<Ref<Object>> choices_;
    Objects rings_;
    std::optional<std::size_t> focus_;
};

void addPauseKeys(Scene& scene) {
    auto* pauses = scene.root().findBelow<PauseManager>();
    Object* plane = pauses != nullptr ? pauses->pausePlane.get() : nullptr;
    if (plane == nullptr) {
        return;
    }
    std::vector<Ref<Object>> choices;
    for (const std::string_view name : {"Btn-Resume", "Btn-Restart", "Btn-Menu"}) {
        if (Object* choice = plane->findDescendant(name)) {
            choices.emplace_back(*choice);
        }
    }
    scene.add("PauseKeys").add<PauseKeys>(*pauses, std::move(choices));
}

} // namespace

void buildMatch(Scene& scene) {
    const MatchSetup setup = readMatchSetup(scene.game().store());
    // The arrows play; they walk the buttons only once a panel is up.
    scene.canvas().setKeysNavigate(false);
    // Space jumps: on a panel over the running match it presses nothing.
    scene.canvas().setSpacePresses(false);
    Sides sides = sidesFor(setup);
    const dressing::Visit visit = dressing::readVisit(scene.game().store());
    dressing::dressSides(visit, sides);
    const auto avatars = art::avatarFaces();
    const int chosen = scene.game().store().getInt("selectedAvatar");
    sides.player.face = avatars[chosen >= 0 && chosen < static_cast<int>(avatars.size()) ? chosen : 0];

    buildScenery(scene, sides);
    buildPitch(scene);
    Object& ball = buildBall(scene);
    const Players players = buildPlayers(scene, sides, setup);
    scene.add("Celebration")
        .add<Celebration>(players.player.findBelow<art::FigureAnimator>(),
                          players.cpu.findBelow<art::FigureAnimator>());
    buildExtras(scene, ball, sides);
    dressWornItems(scene, ball, players.player);
    const Screen screen = buildScreen(scene, setup.kind == MatchKind::quickMatch);
    if (setup.kind == MatchKind::bigPrize) {
        const std::string name = scene.game().store().getString(key::playerName);
        nameSides(scene, name.empty() ? "شما" : name, "حریف مرحلهٔ " + std::to_string(setup.stage));
    }
    const ResultPanels results = buildResults(scene, setup);
    if (!wireResults(scene, results)) {
        addQuickMatchWays(scene, results);
    }
    wireController(scene, ball, screen, results);
    addPauseKeys(scene);
    dressing::buildDressing(scene, visit, sides);
}

} // namespace chaman
