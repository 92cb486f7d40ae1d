/*
 * Sets up two views that face each other across the goal line, then the rules that work on them.
 * The cameras must be built first, and the rules also need a finished keeper and goal, since they
 * take materials from both.
 */
#include "scenes/penalty/penalty_cameras.h"

#include "art/theme.h"
#include "penalty/camera_manager.h"
#include "penalty/slow_motion.h"
#include "penalty/smooth_look_at.h"
#include "penalty/switch_camera.h"
#include "platform/graphics/camera.h"
#include "platform/scene/scene.h"
#include "scenes/penalty/penalty_goal.h"
#include "scenes/penalty/penalty_keeper.h"

namespace chaman::rig {

namespace palette = art::palette;

RigCameras buildCameras(Scene& scene) {
    Object& eye = scene.add("Camera", {0, 1.7F, -27});
    auto& mainCamera = eye.add<Camera>({.lens = {.fieldOfView = 30, .farPlane = 300}, .background = palette::night});
    eye.add<SmoothLookAt>();
    Object& backEye = scene.add("BackCamera", {0, 1, 10});
    auto& backCamera =
        backEye.add<Camera>({.lens = {.fieldOfView = 30, .farPlane = 300}, .background = palette::night});
    // Starts hidden, so the view from behind the shooter is the one in use at first.
    backEye.hide();
    return {.eye = eye, .backEye = backEye, .main = mainCamera, .back = backCamera};
}

void addCameraRules(Scene& scene, const RigCameras& rig, const Keeper& keeper, const Goal& goal) {
    Object& cameras = scene.add("Cameras");
    cameras.add<CameraManager>(
        {._cameraMain = rig.eye, ._cameraBack = rig.backEye, ._camerasMain = {rig.main, rig.back}});
    // The keeper's figure is dereferenced for its three materials, so it must hold a value by now;
    // buildKeeper fills it.
    cameras.add<SwitchCamera>({._cameraFront = rig.eye,
                               ._cameraBack = rig.backEye,
                               ._matGK1 = keeper.figure->cloth,
                               ._matGK2 = keeper.figure->body,
                               ._matGK3 = keeper.figure->face,
                               ._matNetGoal = goal.net});
    scene.add("SlowMotion").add<SlowMotion>();
}

} // namespace chaman::rig
