#pragma once

#include "platform/graphics/mesh.h"
#include "platform/scene/object.h"

#include <vector>

namespace chaman {

class InGameState_Script;
class Sphere;

/// Inside a goal: a ball that enters is a goal for the side that attacks it, and bulges the net while inside.
class Goal_Script : public Component {
public:
    static constexpr float bulgeReach = 3;

    Ref<Sphere> sphere;
    Ref<Object> goalKeeper;
    Ref<InGameState_Script> ingame;
    MeshPtr red;
    Ref<Object> net; ///< Whose place carries the net's vertices into the world.
    std::vector<Vec3> arrayOriginalVertices;

    void onCreate() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;

private:
    void bulge();
};

/// Along an end line: a ball that crosses it in play brings a corner or a goal kick at this end.
class Corner_Script : public Component {
public:
    Ref<Object> downPosition;
    Ref<Object> upPosition;
    Ref<Object> area;
    Ref<Object> point_goalkick;
    Ref<Object> goalKeeper;
    Ref<Sphere> sphere;

    void onCreate() override;
    void onTriggerEnter(Collider& other) override;
    /// A ball that is still out when play resumes counts as crossing now.
    void onTriggerStay(Collider& other) override;

private:
    void crossed(Collider& other);
};

/// Along a sideline: a ball that crosses it in play brings a throw-in.
class Banda_Script : public Component {
public:
    Ref<Sphere> sphere;

    void onCreate() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;

private:
    void crossed(Collider& other);
};

/// Over a penalty area: a keeper who leaves it goes back to his spot.
class Area_Script : public Component {
public:
    void onTriggerExit(Collider& other) override;
};

/// The referee on the scene's main camera, or null.
InGameState_Script* refereeOf(Scene& scene);

} // namespace chaman
