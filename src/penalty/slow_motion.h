#pragma once

#include "platform/scene/component.h"

#include <string>

namespace chaman {

/// Slows the game to a tenth while the ball of every fourth kick is near the goal, for six real seconds.
class SlowMotion : public Component {
public:
    struct Shared {
        Ref<SlowMotion> share;
    };
    static Shared& shared(Game& game);

    bool _slowMotion = false;
    float _slowMotionRange = 3;
    float _slowMotionTimeScale = 0.1F;
    Ref<Object> _cachedTrans;
    float _slowMotionTime = 6;
    float _slowMotionTimeCount = 0;
    bool _slowMotionActive = false;
    int _count = 0;
    std::string _mode = "Sometimes";
    int _slowMotionAfterCount = 4;
    float _currentTimeScale = 1;

    void eventShootStart();
    void reset();
    void pause();
    void unPause();
    void onChanged_SlowMotion() {}

    void onCreate() override;
    void onStart() override;
    void onStep() override;
};

} // namespace chaman
