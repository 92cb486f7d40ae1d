/*
 * Turns changes of the score into physics contacts for the league's counters. addGoalCounters sets
 * two trigger boxes far from play, one for goals scored and one for goals conceded, and a
 * GoalMarkers component that compares the match state with the goals it has seen. Each new goal
 * drops a tagged sphere into the matching box for a few frames.
 */
#include "scenes/match/goal_markers.h"

#include "league/goal_counters.h"
#include "match/game_controller_state.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"

#include <vector>

namespace chaman {

namespace {

// Counters and markers each meet only the other's layer, so several markers in one box do not
// trigger one another.
constexpr Layers counterLayer = 1U << 9;
constexpr Layers markerLayer = 1U << 10;
/// Far below the pitch, where nothing else goes.
constexpr Vec3 scoredAt{-40, -60, 0};
// Eighty units from `scoredAt`, so a marker for one side cannot reach the other's box.
constexpr Vec3 concededAt{40, -60, 0};
/// Long enough for several physics steps to see it.
constexpr int markerFrames = 12;

/// Drops a marker into a counter's trigger for each goal that the score gains, and takes it away again.
class GoalMarkers : public Component {
public:
    void onUpdate() override {
        const auto& match = game().state<GameControllerState>();
        drop(match.playerGoals, player_, scoredAt);
        drop(match.cpuGoals, cpu_, concededAt);
        // Runs after the drops, so a new marker is counted down in its first update, from 12 to
        // 11, and goes in its twelfth.
        for (auto marker = markers_.begin(); marker != markers_.end();) {
            if (--marker->frames > 0) {
                ++marker;
                continue;
            }
            if (Object* gone = marker->object.get()) {
                gone->destroy();
            }
            marker = markers_.erase(marker);
        }
    }

private:
    struct Marker {
        Ref<Object> object;
        int frames;
    };

    // `seen` catches up one marker at a time: a jump from 1 to 3 drops two in the same frame. A
    // fall from 3 to 0 drops none and sets `seen` to 0.
    void drop(int goals, int& seen, Vec3 at) {
        // A new match starts the count again.
        seen = std::min(seen, goals);
        for (; seen < goals; ++seen) {
            Object& marker = object().scene().add("Goal marker", at);
            marker.setTag("Goalll");
            // Without gravity and kinematic, the marker stays inside the box until it is removed.
            marker.add<Body>({.gravity = false, .kinematic = true});
            marker.add<Collider>({.shape = SphereShape{0.25F},
                                  .trigger = true,
                                  .layer = markerLayer,
                                  .meets = counterLayer,
                                  .catchesRays = false});
            markers_.push_back({marker, markerFrames});
        }
    }

    int player_ = 0;
    int cpu_ = 0;
    std::vector<Marker> markers_;
};

void addCounter(Scene& scene, Contest contest, bool scored) {
    Object& counter = scene.add(scored ? "GoalZadeh" : "GoalKhordeh", scored ? scoredAt : concededAt);
    counter.add<Collider>({.shape = BoxShape{Vec3{2}},
                           .trigger = true,
                           .layer = counterLayer,
                           .meets = markerLayer,
                           .catchesRays = false});
    counter.add<GoalAdder>(GoalAdder::Settings{{contest, scored}});
    counter.add<GoalRecorder>(GoalRecorder::Settings{.count = {contest, scored}, .label = {}});
}

} // namespace

void addGoalCounters(Scene& scene, Contest contest) {
    addCounter(scene, contest, true);
    addCounter(scene, contest, false);
    scene.add("goal markers").add<GoalMarkers>();
}

} // namespace chaman
