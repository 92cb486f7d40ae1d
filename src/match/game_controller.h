#pragma once

#include "match/game_controller_state.h"
#include "platform/animation/animator.h"
#include "platform/audio/clip.h"
#include "platform/graphics/picture.h"
#include "platform/scene/object.h"

#include <vector>

namespace chaman {

class Body;

/// Runs one timed match: the kick-off, the clock and the score on screen, the goal sequence that the ball starts,
/// and at the end one of three result panels. It sits on the object tagged "GameController".
class GameController : public Component {
public:
    enum Result { playerWins = 0, cpuWins = 1, draw = 2 };

    Clip startWistle;
    Clip endWistle;
    std::vector<Clip> goalReceived; ///< One is picked when the computer scores.
    std::vector<Clip> goalLanded;   ///< One is picked when the player scores.
    Template counter;               ///< The kick-off countdown sign.
    Ref<Object> hudPlayerGoals;
    Ref<Object> hudCpuGoals;
    Ref<Object> hudGameTime;
    Ref<Object> ball;
    Template goalPlane; ///< The banner that crosses the screen after a goal of the player.
    Ref<Object> GameFinishPlane;
    Ref<Object> gameFinishStatusImage;
    std::vector<Picture> statusImages; ///< By Result.
    Ref<Object> child1;                ///< The result panel for a win of the player.
    Ref<Object> child2;                ///< For a win of the computer.
    Ref<Object> child3;                ///< For a draw.
    Ref<Object> block;                 ///< Hidden at the end: the controls.
    Ref<Object> block2;                ///< Shown at the end: a shade over the pitch.

    /// `_side` is 1 when the player scored, 0 when the computer did. The caller runs the sequence.
    Sequence manageGoalEvent(int _side);

    int remainingTime() const { return remainingTime_; }

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    static constexpr float bannerSpeed = 2;
    static constexpr float bannerHold = 0.75F;
    static constexpr float restartPause = 1.5F;
    /// How long after the final whistle the keys wait before they reach the result panel.
    static constexpr float panelKeysAfter = 1;

private:
    GameControllerState& state() const;
    Body& ballBody() const;
    Sequence kickOff();
    Sequence keysToThePanel();
    void showScore();
    void stopBall();
    void finish();

    int remainingTime_ = 0;
    bool gameFinishFlag_ = false;
    bool isFirstRun_ = true;
    Ref<Animator> anim1_;
    Ref<Animator> anim2_;
    Ref<Animator> anim3_;
};

} // namespace chaman
