/*
 * Runs a three-picture countdown as sequences started from the first update. countdown sets the
 * pace and swaps the pictures, while grow runs beside it and enlarges the sign frame by frame.
 */
#include "match/counter_controller.h"

#include "match/game_controller_state.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/clock.h"
#include "platform/scene/game.h"

namespace chaman {

namespace {
constexpr float pacePerStartDelay = 12;
constexpr float flatZ = 0.001F;
} // namespace

void CounterController::onCreate() {
    show(0);
    object().setLocalScale(startingScale);
}

void CounterController::show(std::size_t index) {
    // With fewer than three pictures the sign keeps the one it has.
    if (index >= number.size()) {
        return;
    }
    if (Renderer* renderer = object().findBelow<Renderer>()) {
        renderer->ownMaterial().texture = number[index];
    }
}

void CounterController::onUpdate() {
    // Updates come every frame, so without this flag each would start another countdown.
    if (!runOnce_) {
        runOnce_ = true;
        run(countdown());
    }
}

Sequence CounterController::countdown() {
    // A start delay of 12 gives each number one second, three in all.
    const float each = game().state<GameControllerState>().startDelay / pacePerStartDelay;
    run(grow());
    co_await seconds(each);
    for (std::size_t next = 1; next <= 2; ++next) {
        object().setLocalScale(startingScale);
        run(grow());
        show(next);
        co_await seconds(each);
    }
    object().destroy();
}

Sequence CounterController::grow() {
    for (float t = 0; t < 1;) {
        t += clock().delta();
        object().setLocalScale(
            {smoothStep(startingScale.x, targetScale.x, t), smoothStep(startingScale.y, targetScale.y, t), flatZ});
        // Hands control back until the next frame; otherwise the whole growth would pass within
        // one.
        co_await nextFrame();
    }
}

} // namespace chaman
