#pragma once

#include "platform/scene/component.h"

namespace chaman {

class InGameState_Script;

/// Shows the referee's score as "home - away" on the text of its object or one below it.
class ScoreHUD : public Component {
public:
    Ref<InGameState_Script> inGame;

    void onStart() override;
    void onLateUpdate() override;
};

/// The match clock: game time runs only in play, and stands while the game's time stands.
class ScorerTimeHUD : public Component {
public:
    static constexpr float perFrame = 0.005F;

    float timeMatch = 0;
    int minutes = 0;
    int seconds = 0;
    float TRANSFORM_TIME = 1;
    Ref<InGameState_Script> inGame;

    void onStart() override;
    void onUpdate() override;
};

} // namespace chaman
