#pragma once

#include "platform/scene/ref.h"

namespace chaman {

class Camera;
class Object;
class Scene;

namespace rig {

struct Goal;
struct Keeper;

struct RigCameras {
    Ref<Object> eye, backEye;
    Ref<Camera> main, back;
};

/// The cameras: behind the shooter and behind the goal.
RigCameras buildCameras(Scene& scene);

/// What frames the practice: the camera that follows the kick, the switch between the two views, and slow motion.
void addCameraRules(Scene& scene, const RigCameras& rig, const Keeper& keeper, const Goal& goal);

} // namespace rig
} // namespace chaman
