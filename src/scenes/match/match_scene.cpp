#include "scenes/match/match_scene.h"

#include "art/match_signs.h"
#include "art/palette.h"
#include "match/counter_controller.h"
#include "match/game_controller.h"
#include "match/game_controller_state.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "platform/ui/canvas.h"
#include "scenes/match/dressing.h"
#include "scenes/match/match_parts.h"
#include "scenes/match/results_wiring.h"
#include "shared/keys.h"

#include <string>

namespace chaman {

namespace match_parts {

Sides sidesFor(const MatchSetup& setup) {
    namespace palette = art::palette;
    Sides sides;
    sides.player.kit = {.shirt = palette::pomegranate,
                        .second = palette::cream,
                        .shorts = palette::cream,
                        .socks = palette::pomegranate,
                        .pattern = art::KitPattern::plain};
    sides.cpu.kit = {.shirt = palette::lapis.lighter(0.1F),
                     .second = palette::saffron,
                     .shorts = palette::night,
                     .socks = palette::saffron,
                     .pattern = art::KitPattern::stripes};
    sides.cpu.facing = -1;
    const auto opponents = art::opponentFaces();
    sides.cpu.face = opponents[static_cast<std::size_t>(setup.stage - 1) % opponents.size()];
    sides.stadium.homeFans = {palette::pomegranate, palette::cream, palette::pomegranate.darker(0.2F)};
    sides.stadium.awayFans = {palette::lapis.lighter(0.2F), palette::saffron};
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

void buildMatch(Scene& scene) {
    const MatchSetup setup = readMatchSetup(scene.game().store());
    // The arrows play; they walk the buttons only once a panel is up.
    scene.canvas().setKeysNavigate(false);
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
        addReturnToMenu(scene, results);
    }
    wireController(scene, ball, screen, results);
    dressing::buildDressing(scene, visit, sides);
}

} // namespace chaman
