#pragma once

#include "platform/animation/tween.h"
#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

#include <vector>

namespace chaman {

class Camera;

/// Places the main camera behind the ball before every turn, follows the ball when it is kicked and sets the
/// field of view by the screen's shape.
class CameraManager : public Component {
public:
    struct Shared {
        Ref<CameraManager> share;
        Event<> EventReset;
        Event<> EventBeginIntroMovement;
        Event<> EventEndIntroMovement;
    };
    static Shared& shared(Game& game);

    struct Settings {
        Ref<Object> _cameraMain; ///< With a Camera and a SmoothLookAt.
        Ref<Object> _cameraBack;
        std::vector<Ref<Camera>> _camerasMain;
        float yBackCamera = 1;
        float cameraMainDistanceToBall = -5;
        float cameraMainY = 1.7F;
        float testXZ = 0.8F;
        float testY = 5;
    };

    explicit CameraManager(Settings settings) : s(std::move(settings)) {}

    static constexpr int FOVportrait_ = 40;
    static constexpr int FOVlandscape_ = 30;

    Settings s;
    Ref<Camera> _cameraMainComponent;
    bool _isCameraMoving = false;
    TweenHandle _tweenCamera;

    void reset();
    void eventShoot() { MoveCameraWhenShoot(); }
    void MoveCameraWhenShoot();
    void updateCameraFOV();
    void resetPosition();
    void introMovement(Action callback, Object& target);
    void turnOn();
    void turnOff();

    void onCreate() override;
    void onStart() override;

private:
    void setLookTarget(Object* target);
};

} // namespace chaman
