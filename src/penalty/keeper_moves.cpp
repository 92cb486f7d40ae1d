/*
 * Defines the keeper's animation states and the rules for passing between them. The keeper's
 * controller picks standing or stepping from "move", while a dive runs on through getting up and
 * back to idle. The clone's controller has a single looping dive. The two predicates let other
 * code ask which phase an animator is in.
 */
#include "penalty/keeper_moves.h"

#include <algorithm>

namespace chaman::keeper {

namespace {
constexpr float shortestReach = 0.4F;
constexpr float reachPerDistance = 2;
constexpr float longestReach = 1.6F;
constexpr float stepCycle = 0.5F;
} // namespace

float reach(float distance) {
    // A distance of 0 gives 0.4 and 0.5 gives 1.4; from 0.6 upwards the result stays at 1.6.
    return std::min(shortestReach + reachPerDistance * distance, longestReach);
}

ControllerPtr controller() {
    // Built on the first call and shared by all callers, so anything that differs between keepers
    // must come from the animator passed to the transition.
    static const ControllerPtr made = [] {
        auto c = std::make_shared<AnimatorController>();
        c->name = "keeper";
        c->states = {{.name = std::string(idle), .length = 1, .loops = true},
                     {.name = std::string(moveLeft), .length = stepCycle, .loops = true},
                     {.name = std::string(moveRight), .length = stepCycle, .loops = true},
                     {.name = std::string(save), .length = diveSeconds, .next = std::string(getUp)},
                     {.name = std::string(saveCenter), .length = diveSeconds, .next = std::string(getUp)},
                     {.name = std::string(getUp), .length = getUpSeconds, .next = std::string(idle)}};
        c->transition = [](const StateAnimator& animator) -> std::optional<std::string> {
            // No answer during a dive or while getting up, so "move" cannot cut them short; he is
            // back in idle 2 seconds after the dive began.
            if (!standing(animator)) {
                return std::nullopt;
            }
            const int move = animator.getInt("move");
            return std::string(move < 0 ? moveLeft : (move > 0 ? moveRight : idle));
        };
        return c;
    }();
    return made;
}

ControllerPtr cloneController() {
    static const ControllerPtr made = [] {
        auto c = std::make_shared<AnimatorController>();
        c->name = "keeper clone";
        c->states = {{.name = std::string(save), .length = diveSeconds, .loops = true}};
        return c;
    }();
    return made;
}

bool standing(const StateAnimator& animator) {
    const auto name = animator.current().name;
    return name == idle || name == moveLeft || name == moveRight;
}

// Getting up counts as neither diving nor standing.
bool diving(const StateAnimator& animator) {
    const auto name = animator.current().name;
    return name == save || name == saveCenter;
}

} // namespace chaman::keeper
