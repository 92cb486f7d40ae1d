#include "scenes/penalty/shot_verdict.h"

#include "art/theme.h"
#include "penalty/goal_determine.h"
#include "penalty/goal_keeper.h"
#include "penalty/goal_keeper_horizontal_fly.h"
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

/// What befell the shot in flight, for the verdict's word.
struct Flight {
    bool keeperTouched = false;
    bool postHit = false;
};

std::string_view word(bool isGoal, Area area, const Flight& flight, bool keeping) {
    if (isGoal) {
        if (keeping) {
            return "گل خوردی";
        }
        return isHighScore(area) ? "گل تماشایی!" : "گل!";
    }
    if (flight.keeperTouched) {
        return keeping ? "مهار کردی!" : "دروازه‌بان گرفت";
    }
    return flight.postHit ? "به تیر خورد" : "بیرون رفت";
}

/// A goal for the user's side shows on saffron, anything else on the night's blue.
Color plateColour(bool isGoal, bool keeping) {
    return isGoal != keeping ? palette::saffron : palette::night.withAlpha(0.85F);
}
} // namespace

void addShotVerdict(Scene& scene) {
    // Over the stands above the goal in the shooter's view, clear of the hint and the buttons below.
    Object& plate = art::plate(scene.screen(), ui::centre(0, -150, {420, 76}), palette::night, 38);
    plate.setName("Verdict");
    auto& text = art::label(plate, ui::fill(), "", art::style::title);
    plate.hide();
    Game& game = scene.game();
    auto flight = std::make_shared<Flight>();
    Shoot::shared(game).EventShoot.subscribe(plate, [flight, &plate] {
        *flight = {};
        RunAfter::removeTasks(plate);
        plate.hide();
    });
    Shoot::shared(game).EventOnCollisionEnter.subscribe(plate, [flight](const Contact& contact) {
        flight->postHit = flight->postHit || contact.other.object().hasTag("Obstacle");
    });
    GoalKeeper::shared(game).EventBallHitGK.subscribe(plate, [flight] { flight->keeperTouched = true; });
    GoalDetermine::shared(game).EventFinishShoot.subscribe(
        plate, [flight, &plate, &text, &game](bool isGoal, Area area) {
            const bool keeping = userKeeps(game);
            text.setText(word(isGoal, area, *flight, keeping));
            plate.get<ui::Plate>().look.color = plateColour(isGoal, keeping);
            plate.show();
            RunAfter::removeTasks(plate);
            RunAfter::runAfter(
                plate, [&plate] { plate.hide(); }, shownFor);
        });
}

} // namespace chaman
