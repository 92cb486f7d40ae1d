#pragma once

namespace chaman {

/// The running match, shared by its controller, the ball and both players. It lives in `game.state<>()`,
/// so it outlasts a scene; the controller resets it whenever a match scene is created.
struct GameControllerState {
    int gameTime = 300; ///< The match's length in seconds of game time.
    int playerGoals = 0;
    int cpuGoals = 0;
    float startDelay = 0.1F; ///< From the countdown sign to the start whistle.
    bool gameIsFinished = false;
    bool isGoalTransition = false; ///< From a goal until the restart whistle begins.

    /// Whether the players may play.
    bool inPlay() const { return !gameIsFinished && !isGoalTransition; }
};

} // namespace chaman
