#include "match/pause_manager.h"

#include "match/game_controller_state.h"
#include "match/world_ray.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/scene/game.h"
#include "platform/scene/log.h"
#include "platform/scene/scene.h"
#include "shared/scene_names.h"
#include "shared/show.h"

namespace chaman {

void PauseManager::onCreate() {
    isPaused_ = false;
    clock().setScale(1);
    clock().setStep(Clock::defaultStep);
    setShown(pausePlane, false);
}

void PauseManager::onUpdate() {
    // Once the result is decided only its panel leads on: a pause could restart the match or leave it, and the
    // result would go unrecorded while its goals stayed counted.
    if (game().state<GameControllerState>().gameIsFinished && currentStatus_ == Status::PLAY) {
        return;
    }
    if (asking && asking()) {
        answering_ = true;
        return;
    }
    // Escape may have answered the question: it goes up without resuming the match.
    if (answering_) {
        answering_ = input().held(Key::escape);
        return;
    }
    // A finger landing counts as the mouse going down, so that the buttons work on a phone too.
    std::optional<Vec2> pressedAt;
    if (input().mousePressed()) {
        pressedAt = input().mousePosition();
    } else {
        for (const Touch& touch : input().touches()) {
            if (touch.phase == Touch::Phase::began) {
                pressedAt = touch.position;
                break;
            }
        }
    }
    if (pressedAt) {
        actOn(nameUnder(scene(), *pressedAt));
    }
    if (input().pressed(Key::p) || input().released(Key::escape)) {
        togglePause();
    }
    if (canRestart && input().pressed(Key::r)) {
        restartByKey();
    }
}

void PauseManager::actOn(std::string_view name) {
    if (name == "Button-Pause" || name == "Btn-Resume") {
        togglePause();
    } else if (name == "Btn-Restart" && canRestart) {
        resume();
        game().requestScene(scene().name());
    } else if (name == "Btn-Menu" && leave) {
        leave();
    } else if (name == "Btn-Menu") {
        resume();
        game().requestScene(scene_name::menu);
    }
}

void PauseManager::restartByKey() {
    // A slip of the finger must not wipe the goals out: with goals on the board R first pauses, where the restart
    // waits with its key beside it, and a second R takes it, as a press of the pause's own restart would. A double
    // tap is no second thought: the second R waits until the pause has been up long enough to be read.
    const auto& match = game().state<GameControllerState>();
    if (match.gameIsFinished) {
        return;
    }
    if (currentStatus_ == Status::PLAY && match.playerGoals + match.cpuGoals > 0) {
        pause();
        return;
    }
    if (currentStatus_ == Status::PAUSE && clock().frames() - pausedAt_ < readFrames) {
        return;
    }
    game().requestScene(scene().name());
}

void PauseManager::togglePause() {
    if (currentStatus_ == Status::PAUSE) {
        resume();
    } else {
        pause();
    }
}

void PauseManager::pause() {
    log().write("Game is Paused...");
    isPaused_ = true;
    pausedAt_ = clock().frames();
    savedTimeScale_ = clock().scale();
    clock().setScale(0);
    setShown(pausePlane, true);
    currentStatus_ = Status::PAUSE;
}

void PauseManager::resume() {
    log().write("Unpause");
    isPaused_ = false;
    clock().setScale(savedTimeScale_);
    audio().setVolume(1);
    setShown(pausePlane, false);
    currentStatus_ = Status::PLAY;
}

} // namespace chaman
