#pragma once

#include "platform/graphics/material.h"
#include "platform/scene/component.h"

namespace chaman {

/// Chooses between the view behind the shooter and the view behind the goal; from behind the goal the net and the
/// wall turn see-through, while the keeper stays solid.
class SwitchCamera : public Component {
public:
    struct Shared {
        Ref<SwitchCamera> share;
    };
    static Shared& shared(Game& game);

    struct Settings {
        Ref<Object> _cameraFront;
        Ref<Object> _cameraBack;
        MaterialPtr _matGK1, _matGK2, _matGK3;
        MaterialPtr _matNetGoal;
    };

    explicit SwitchCamera(Settings settings) : s(std::move(settings)) {}

    static constexpr float seeThrough = 0.4F;

    Settings s;
    bool _isFront = true;

    bool IsFront() const { return _isFront; }
    void setIsFront(bool front);
    void OnToggle_BeGoalKeeper(bool val) { setIsFront(!val); }
    void onValueChange_FrontCamera(bool val) { setIsFront(val); }

    void onCreate() override;
};

/// The shader named "opaque" or "transparent", as materials know it.
void setSeeThrough(Material& material, bool opaque, float alpha);

} // namespace chaman
