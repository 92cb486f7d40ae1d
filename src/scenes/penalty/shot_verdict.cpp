#include "scenes/penalty/shot_verdict.h"

#include "art/theme.h"
#include "penalty/first_touch.h"
#include "penalty/goal_determine.h"
#include "penalty/goal_keeper.h"
#include "penalty/goal_keeper_horizontal_fly.h"
#include "penalty/recording.h"
#include "penalty/run_after.h"
#include "penalty/shoot.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/ui/graphics.h"

#include <memory>

namespace chaman {

namespace {
namespace palette = art::palette;

/// Long enough to read, and gone before the next turn's ball is set.
constexpr float shownFor = 1.6F;

constexpr std::string_view readyWord = "آماده باش!";

std::string_view word(bool isGoal, Area area, const FlightTouches& flight, bool keeping) {
    if (isGoal) {
        if (keeping) {
            return "گل خوردی";
        }
        return isHighScore(area) ? "گل تماشایی!" : "گل!";
    }
    switch (flight.first) {
    case FirstTouch::keeper:
        return keeping ? "مهار کردی!" : "دروازه‌بان گرفت";
    case FirstTouch::wall:
        return "به دیوار خورد";
    case FirstTouch::post:
        return "به تیر خورد";
    case FirstTouch::none:
        break;
    }
    return "بیرون رفت";
}

/// While the keeping card is open the computer holds its kick, so the word that it comes waits under the card too.
class ReadyWaits : public Component {
public:
    ReadyWaits(Ref<Object> plate, Ref<Object> card, std::shared_ptr<bool> waiting)
        : plate_(std::move(plate)), card_(std::move(card)), waiting_(std::move(waiting)) {}

    void onUpdate() override {
        if (*waiting_ && plate_ && card_ && plate_->shown() == card_->shown()) {
            plate_->setShown(!card_->shown());
        }
    }

private:
    Ref<Object> plate_, card_;
    std::shared_ptr<bool> waiting_;
};

/// A goal for the user's side shows on saffron, anything else on the night's blue.
Color plateColour(bool isGoal, bool keeping) {
    return isGoal != keeping ? palette::saffron : palette::night.withAlpha(0.85F);
}
} // namespace

void addShotVerdict(Scene& scene) {
    // Over the stands above the goal in the shooter's view, clear of the hint below, of the tuning cards on the left
    // and of the team cards on the right.
    Object& plate = art::plate(scene.screen(), ui::centre(130, -150, {340, 72}), palette::night, 36);
    plate.setName("Verdict");
    auto& text = art::label(plate, ui::fill(), "", art::style::title);
    plate.hide();
    Game& game = scene.game();
    auto flight = std::make_shared<FlightTouches>();
    auto waiting = std::make_shared<bool>(false);
    if (Object* card = scene.root().findDescendant("tuning")) {
        scene.add("ReadyWaits").add<ReadyWaits>(plate, *card, waiting);
    }
    Shoot::shared(game).EventShoot.subscribe(plate, [flight, waiting, &plate] {
        *flight = {};
        *waiting = false;
        RunAfter::removeTasks(plate);
        plate.hide();
    });
    Shoot::shared(game).EventOnCollisionEnter.subscribe(plate,
                                                        [flight](const Contact& contact) { flight->note(contact); });
    // Before each of the computer's kicks at the user, a word that it comes.
    const auto ready = [&plate, &text, waiting](bool computerKeeps) {
        if (computerKeeps) {
            if (text.text() == readyWord) {
                plate.hide();
            }
            *waiting = false;
            return;
        }
        RunAfter::removeTasks(plate);
        *waiting = true;
        text.setText(readyWord);
        plate.get<ui::Plate>().look.color = palette::azure;
        plate.show();
    };
    GoalKeeperHorizontalFly::shared(game).EventChangeIsAIControl.subscribe(plate, ready);
    Shoot::shared(game).EventDidPrepareNewTurn.subscribe(plate, [ready, &game] {
        if (userKeeps(game)) {
            ready(false);
        }
    });
    GoalKeeper::shared(game).EventBallHitGK.subscribe(plate, [flight] { flight->note(FirstTouch::keeper); });
    const auto say = [flight, &plate, &text, &game](bool isGoal, Area area) {
        const bool keeping = userKeeps(game);
        text.setText(word(isGoal, area, *flight, keeping));
        plate.get<ui::Plate>().look.color = plateColour(isGoal, keeping);
        plate.show();
        RunAfter::removeTasks(plate);
        RunAfter::runAfter(
            plate, [&plate] { plate.hide(); }, shownFor);
    };
    GoalDetermine::shared(game).EventFinishShoot.subscribe(plate, say);
    // A replay ends as the shot did, in the same word; the flight's touches are still the recorded shot's.
    ShootRecord::shared(game).EventReplayReachesVerdict.subscribe(plate, say);
}

} // namespace chaman
